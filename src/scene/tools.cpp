// The construction tools as a state machine over clicks: line, parallel and marking the section.
#include "scene/scene.h"

#include "construction/construction.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/marker.h"
#include "geometry/tolerances.h"
#include "instructions/text_sink.h"
#include "platform/picture.h"
#include "platform/toggle.h"
#include "scene/section_marker.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSamePoint = 0.002; // two picks closer than this give no line
constexpr double kOnLine = 0.0005;   // a place this close to the chosen line gives no parallel

const char* const kSecondNotInSpace = "Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na "
                                      "ktorých bol, sa v priestore nepretínajú.";
const char* const kPlaceNotInSpace = "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore "
                                     "nepretínajú.";
const char* const kSkewToolTip = "Priamky sa v priestore nepretínajú – sú mimobežné.";

// The preview's marks, apart from the tools' green: grey for what only seems to be a place (when asked for),
// pale blue for a given point to come, red for one to go.
const QColor kSkewMark(128, 128, 128);
const QColor kNewPointMark(150, 170, 255);
const QColor kRemovedPointMark(220, 0, 0);
constexpr int kMarkReach = 12;   // pixels from the centre that any mark of a place (the green marker too) covers
constexpr int kLineBoxStep = 32; // pixels: a highlighted line is erased in boxes this long
} // namespace

void Scene::showText(SituationText text) {
    if (m_text)
        m_text->showText(text);
}

void Scene::message(const QString& line) {
    if (!m_text)
        return;
    m_text->addMessage(line);
    m_text->endMessage();
}

// Markers go onto the visible picture only: the next redraw removes them.
void Scene::drawMarker(Vector2 at) { ::drawMarker(m_picture->canvas(), at); }

void Scene::beginLineTool() {
    m_toolMode = ToolMode::LineFirst;
    buildPlaces();
    redraw();
    showText(SituationText::LineFirst);
}

void Scene::beginParallelTool() {
    m_toolMode = ToolMode::ParallelStart;
    buildPlaces();
    showText(SituationText::ParallelStart);
    redraw();
}

void Scene::beginMarkTool(SectionMarker* marker) {
    m_marker = marker;
    m_toolMode = ToolMode::MarkFirst;
    buildPlaces();
    redraw();
    showText(SituationText::Mark);
}

void Scene::cancelTool(bool showText) {
    if (m_toolMode == ToolMode::None)
        return;
    m_toolMode = ToolMode::None;
    if (showText)
        this->showText(SituationText::TaskSet);
    for (Toggle* button : m_toolButtons)
        button->setOn(false);
}

// Ties go to the lower index: points are listed first, so a point wins over a crossing at the same spot.
int Scene::pickPlace(Vector2 click) const {
    double best = Tolerance::kPickRadiusPixels;
    int pick = -1;
    for (int i = 0; i < placeCount(); ++i) {
        const double d = distance(click, m_places[size_t(i)]->screen());
        if (d < best) {
            best = d;
            pick = i;
        }
    }
    return pick;
}

int Scene::pickLine(Vector2 click) {
    double best = Tolerance::kPickRadiusPixels;
    int pick = -1;
    for (int i = 0; i < lineCount(); ++i) {
        const double d = screenDistance(*line(i), click, m_projection);
        if (d < best) {
            best = d;
            pick = i;
        }
    }
    return pick;
}

// The last check and the drawing of the parallel tool, once it has a place and a line.
void Scene::drawParallel(int place, int line) {
    const std::optional<Vector3> q = m_places[size_t(place)]->spacePoint();
    if (!q) // toolClick refuses a skew place when it is picked
        return;
    const Line& reference = *lineObject(line);
    if (reference.distanceTo(*q) < kOnLine)
        return;
    // The drawn lines stand in the order construction lines, edges, section segments.
    const int constructionLines = int(m_construction->lines().size());
    const int edges = int(m_edges.size());
    LineReference to;
    if (line < constructionLines) {
        to = {LineReference::Kind::ConstructionLine, line};
    } else if (line < constructionLines + edges) {
        to = {LineReference::Kind::Edge, line - constructionLines};
    } else {
        to = {LineReference::Kind::SectionSegment, line - constructionLines - edges};
    }
    const std::unique_ptr<Line> parallel = Line::parallelThrough(*q, reference);
    m_construction->addLine({parallel->a(), parallel->b(), ConstructionLine::Origin::Parallel, to, {}});
    beginParallelTool();
}

Pick Scene::pickAt(int x, int y) {
    if (m_toolMode == ToolMode::None)
        return {};
    buildPlaces();
    const Vector2 click{double(x), double(y)};
    auto place = [this](int i) -> Pick {
        if (i < 0)
            return {};
        return {m_places[size_t(i)]->spacePoint() ? Pick::Kind::Place : Pick::Kind::SkewPlace, i};
    };
    auto line = [](int i) { return i < 0 ? Pick{} : Pick{Pick::Kind::Line, i}; };
    switch (m_toolMode) {
    case ToolMode::ParallelStart: {
        const Pick p = place(pickPlace(click)); // a place first, else a line
        return p.kind != Pick::Kind::None ? p : line(pickLine(click));
    }
    case ToolMode::ParallelWantLine:
        return line(pickLine(click));
    case ToolMode::LineFirst:
    case ToolMode::LineSecond:
    case ToolMode::ParallelWantPlace:
    case ToolMode::MarkFirst:
    case ToolMode::MarkNext:
        return place(pickPlace(click));
    case ToolMode::None:
        break;
    }
    return {};
}

void Scene::toolClick(int x, int y) {
    const Pick pick = pickAt(x, y);
    if (pick.kind == Pick::Kind::None)
        return;
    const int place = pick.kind == Pick::Kind::Line ? -1 : pick.index;
    const int line = pick.kind == Pick::Kind::Line ? pick.index : -1;
    const bool skew = pick.kind == Pick::Kind::SkewPlace;
    switch (m_toolMode) {
    case ToolMode::LineFirst: {
        // Refused when picked, not after the second click: the tool still waits for its first point.
        if (skew) {
            message(QString::fromUtf8(kPlaceNotInSpace));
            return;
        }
        m_pickedPlace = place;
        drawMarker(m_places[size_t(place)]->screen());
        m_toolMode = ToolMode::LineSecond;
        showText(SituationText::LineSecond);
        return;
    }
    case ToolMode::LineSecond: {
        const std::optional<Vector3> q2 = m_places[size_t(place)]->spacePoint();
        // The first place is a point in space: a skew one was refused at the first click.
        const std::optional<Vector3> q1 = m_places[size_t(m_pickedPlace)]->spacePoint();
        if (q2 && q1 && distance(*q2, *q1) >= kSamePoint) {
            // One redraw, with the new line; the places gain only the new line's crossings.
            m_construction->addLine({*q2, *q1, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
            beginLineTool();
            return;
        }
        m_toolMode = ToolMode::LineFirst;
        showText(SituationText::LineFirst);
        redraw();
        if (!q2)
            message(QString::fromUtf8(kSecondNotInSpace));
        return;
    }
    case ToolMode::ParallelStart: {
        if (skew) {
            message(QString::fromUtf8(kPlaceNotInSpace));
            return;
        }
        if (place >= 0) {
            m_toolMode = ToolMode::ParallelWantLine;
            showText(SituationText::ParallelWantLine);
            m_pickedPlace = place;
            drawMarker(m_places[size_t(place)]->screen());
            return;
        }
        m_toolMode = ToolMode::ParallelWantPlace;
        showText(SituationText::ParallelWantPlace);
        m_pickedLine = line;
        lineObject(line)->drawHighlighted(m_picture->canvas());
        return;
    }
    case ToolMode::ParallelWantLine: {
        m_toolMode = ToolMode::ParallelStart;
        showText(SituationText::ParallelStart);
        redraw();
        drawParallel(m_pickedPlace, line);
        return;
    }
    case ToolMode::ParallelWantPlace: {
        m_toolMode = ToolMode::ParallelStart;
        showText(SituationText::ParallelStart);
        redraw();
        if (skew)
            message(QString::fromUtf8(kPlaceNotInSpace));
        else
            drawParallel(place, m_pickedLine);
        return;
    }
    case ToolMode::MarkFirst: {
        if (!m_marker)
            return;
        if (m_marker->markPoint(*m_places[size_t(place)])) {
            m_toolMode = ToolMode::MarkNext;
            redraw();
            drawMarker(toScreen(m_marker->currentMarkPosition()));
        }
        return;
    }
    case ToolMode::MarkNext: {
        if (!m_marker)
            return;
        m_marker->markSectionPoint(*m_places[size_t(place)]);
        redraw();
        drawMarker(toScreen(m_marker->currentMarkPosition()));
        return;
    }
    case ToolMode::None:
        return;
    }
}

// The preview: drawn over the visible picture, erased by copying its boxes back from the back buffer.

void Scene::drawToolMarks() {
    switch (m_toolMode) {
    case ToolMode::LineSecond:
    case ToolMode::ParallelWantLine:
        drawMarker(m_places[size_t(m_pickedPlace)]->screen());
        return;
    case ToolMode::ParallelWantPlace:
        lineObject(m_pickedLine)->drawHighlighted(m_picture->canvas());
        return;
    case ToolMode::MarkNext:
        if (m_marker)
            drawMarker(toScreen(m_marker->currentMarkPosition()));
        return;
    case ToolMode::None:
    case ToolMode::LineFirst:
    case ToolMode::ParallelStart:
    case ToolMode::MarkFirst:
        return;
    }
}

std::vector<QRect> Scene::pickBoxes(const Pick& pick) const {
    auto around = [](Vector2 at) {
        const int x = roundPixel(at.x);
        const int y = roundPixel(at.y);
        return QRect(QPoint(x - kMarkReach, y - kMarkReach), QPoint(x + kMarkReach, y + kMarkReach));
    };
    switch (pick.kind) {
    case Pick::Kind::None:
        return {};
    case Pick::Kind::Place:
    case Pick::Kind::SkewPlace:
        return {around(m_places[size_t(pick.index)]->screen())};
    case Pick::Kind::NewPoint:
    case Pick::Kind::RemovedPoint:
        return {around(toScreen(pick.position))};
    case Pick::Kind::Line: {
        // Short boxes along the piece rather than one around it: a long slanted line would cover the picture.
        const Line& line = *lineObject(pick.index);
        const Vector2 a = line.screenA();
        const Vector2 d = line.screenB() - a;
        const int steps = std::max(1, int(std::ceil(std::sqrt(dot(d, d)) / kLineBoxStep)));
        std::vector<QRect> boxes;
        for (int k = 0; k < steps; ++k) {
            const Vector2 p = a + d * (double(k) / steps);
            const Vector2 q = a + d * (double(k + 1) / steps);
            const QRect box(QPoint(roundPixel(std::min(p.x, q.x)) - 3, roundPixel(std::min(p.y, q.y)) - 3),
                            QPoint(roundPixel(std::max(p.x, q.x)) + 3, roundPixel(std::max(p.y, q.y)) + 3));
            boxes.push_back(box);
        }
        return boxes;
    }
    }
    return {};
}

void Scene::drawPick(const Pick& pick) {
    Canvas& canvas = m_picture->canvas();
    auto circle = [&canvas](Vector2 at, int r, const QColor& colour) {
        const int x = roundPixel(at.x);
        const int y = roundPixel(at.y);
        canvas.setPenColor(colour);
        canvas.setPenWidth(2);
        canvas.setBrushHollow();
        canvas.ellipse(x - r, y - r, x + r, y + r);
        canvas.setPenWidth(1);
    };
    switch (pick.kind) {
    case Pick::Kind::None:
        return;
    case Pick::Kind::Place:
        drawMarker(m_places[size_t(pick.index)]->screen());
        return;
    case Pick::Kind::SkewPlace:
        if (m_showApparentCrossings)
            circle(m_places[size_t(pick.index)]->screen(), 7, kSkewMark);
        else
            drawMarker(m_places[size_t(pick.index)]->screen());
        return;
    case Pick::Kind::Line:
        lineObject(pick.index)->drawHighlighted(canvas);
        return;
    case Pick::Kind::NewPoint:
        circle(toScreen(pick.position), 6, kNewPointMark);
        return;
    case Pick::Kind::RemovedPoint: {
        const Vector2 at = toScreen(pick.position);
        circle(at, 7, kRemovedPointMark);
        const int x = roundPixel(at.x);
        const int y = roundPixel(at.y);
        canvas.setPenWidth(2);
        canvas.moveTo(x - 7, y - 7);
        canvas.lineTo(x + 7, y + 7);
        canvas.moveTo(x + 7, y - 7);
        canvas.lineTo(x - 7, y + 7);
        canvas.setPenWidth(1);
        return;
    }
    }
}

void Scene::showPreview(const Pick& pick) {
    if (pick == m_preview)
        return;
    Canvas& canvas = m_picture->canvas();
    for (const QRect& box : m_previewBoxes)
        canvas.drawPart(m_backBuffer.image(), box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    if (!m_previewBoxes.empty())
        drawToolMarks(); // the boxes may have covered part of them
    m_preview = pick;
    m_previewBoxes = pickBoxes(pick);
    drawPick(pick);
}

QString Scene::previewToolTip() const {
    return m_showApparentCrossings && m_preview.kind == Pick::Kind::SkewPlace
               ? QString::fromUtf8(kSkewToolTip)
               : QString();
}

void Scene::setShowApparentCrossings(bool on) {
    if (on == m_showApparentCrossings)
        return;
    m_showApparentCrossings = on;
    if (m_preview.kind != Pick::Kind::SkewPlace)
        return;
    const Pick shown = m_preview;
    showPreview({});
    showPreview(shown);
}
