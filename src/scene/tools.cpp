// The construction tools as a state machine over clicks: line, parallel and marking the section.
#include "scene/scene.h"

#include "construction/construction.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/marker.h"
#include "instructions/text_sink.h"
#include "platform/picture.h"
#include "platform/toggle.h"
#include "scene/section_marker.h"

namespace {
constexpr double kPickRadius = 15;   // pixels; only distances strictly below count
constexpr double kSamePoint = 0.002; // two picks closer than this give no line
constexpr double kOnLine = 0.0005;   // a place this close to the chosen line gives no parallel

// Situation texts of the instruction window.
constexpr int kTextTaskSet = 0;
constexpr int kTextLineFirst = 2;
constexpr int kTextLineSecond = 3;
constexpr int kTextParallelStart = 4;
constexpr int kTextParallelWantLine = 5;
constexpr int kTextParallelWantPlace = 6;
constexpr int kTextMark = 7;

const char* const kSecondNotInSpace = "Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na "
                                      "ktorých bol, sa v priestore nepretínajú.";
const char* const kFirstNotInSpace = "Jeden z priesečníkov (ten prvý) bol zadaný nesprávne. Priamky, na ktorých "
                                     "bol, sa v priestore nepretínajú.";
const char* const kPlaceNotInSpace = "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore "
                                     "nepretínajú.";
} // namespace

void Scene::showText(int n) {
    if (m_text)
        m_text->showText(n);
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
    showText(kTextLineFirst);
}

void Scene::beginParallelTool() {
    m_toolMode = ToolMode::ParallelStart;
    buildPlaces();
    showText(kTextParallelStart);
    redraw();
}

void Scene::beginMarkTool(SectionMarker* marker) {
    m_marker = marker;
    m_toolMode = ToolMode::MarkFirst;
    buildPlaces();
    redraw();
    showText(kTextMark);
}

void Scene::cancelTool(bool showText) {
    if (m_toolMode == ToolMode::None)
        return;
    m_toolMode = ToolMode::None;
    if (showText)
        this->showText(kTextTaskSet);
    for (Toggle* button : m_toolButtons)
        button->setOn(false);
}

// Ties go to the lower index: points are listed first, so a point wins over a crossing at the same spot.
int Scene::pickPlace(Vector2 click) const {
    double best = kPickRadius;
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
    double best = kPickRadius;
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

// The last two checks and the drawing of the parallel tool, once it has a place and a line.
void Scene::drawParallel(int place, int line) {
    const std::optional<Vector3> q = m_places[size_t(place)]->spacePoint();
    if (!q) {
        message(QString::fromUtf8(kPlaceNotInSpace));
        return;
    }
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

void Scene::toolClick(int x, int y) {
    if (m_toolMode != ToolMode::None)
        buildPlaces();
    const Vector2 click{double(x), double(y)};
    switch (m_toolMode) {
    case ToolMode::LineFirst: {
        const int place = pickPlace(click);
        if (place < 0)
            return;
        m_pickedPlace = place;
        drawMarker(m_places[size_t(place)]->screen());
        m_toolMode = ToolMode::LineSecond;
        showText(kTextLineSecond);
        return;
    }
    case ToolMode::LineSecond: {
        const int place = pickPlace(click);
        if (place < 0)
            return;
        m_toolMode = ToolMode::LineFirst;
        showText(kTextLineFirst);
        redraw();
        const std::optional<Vector3> q2 = m_places[size_t(place)]->spacePoint();
        if (!q2) {
            message(QString::fromUtf8(kSecondNotInSpace));
            return;
        }
        const std::optional<Vector3> q1 = m_places[size_t(m_pickedPlace)]->spacePoint();
        if (!q1) {
            message(QString::fromUtf8(kFirstNotInSpace));
            return;
        }
        if (distance(*q2, *q1) < kSamePoint)
            return;
        m_construction->addLine({*q2, *q1, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
        beginLineTool();
        return;
    }
    case ToolMode::ParallelStart: {
        const int place = pickPlace(click);
        if (place >= 0) {
            m_toolMode = ToolMode::ParallelWantLine;
            showText(kTextParallelWantLine);
            m_pickedPlace = place;
            drawMarker(m_places[size_t(place)]->screen());
            return;
        }
        const int line = pickLine(click);
        if (line < 0)
            return;
        m_toolMode = ToolMode::ParallelWantPlace;
        showText(kTextParallelWantPlace);
        m_pickedLine = line;
        lineObject(line)->drawHighlighted(m_picture->canvas());
        return;
    }
    case ToolMode::ParallelWantLine: {
        const int line = pickLine(click);
        if (line < 0)
            return;
        m_toolMode = ToolMode::ParallelStart;
        showText(kTextParallelStart);
        redraw();
        drawParallel(m_pickedPlace, line);
        return;
    }
    case ToolMode::ParallelWantPlace: {
        const int place = pickPlace(click);
        if (place < 0)
            return;
        m_toolMode = ToolMode::ParallelStart;
        showText(kTextParallelStart);
        redraw();
        drawParallel(place, m_pickedLine);
        return;
    }
    case ToolMode::MarkFirst: {
        const int place = pickPlace(click);
        if (place < 0 || !m_marker)
            return;
        if (m_marker->markPoint(*m_places[size_t(place)])) {
            m_toolMode = ToolMode::MarkNext;
            redraw();
            drawMarker(toScreen(m_marker->currentMarkPosition()));
        }
        return;
    }
    case ToolMode::MarkNext: {
        const int place = pickPlace(click);
        if (place < 0 || !m_marker)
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
