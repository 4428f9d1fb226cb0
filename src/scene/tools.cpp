// SPDX-License-Identifier: GPL-3.0-or-later
// The construction tools as a state machine over clicks: line, parallel and marking the section.
#include "scene/tools.h"

#include "construction/construction.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/tolerances.h"
#include "tutor/text_sink.h"
#include "platform/toggle.h"
#include "scene/scene.h"
#include "tutor/section_marker.h"

#include <QCoreApplication>

namespace {

const char* const kSecondNotInSpace = QT_TRANSLATE_NOOP(
    "Tools", "Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, "
             "sa v priestore nepretínajú.");
const char* const kPlaceNotInSpace = QT_TRANSLATE_NOOP(
    "Tools", "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");

QString toolText(const char* text) {
    return QCoreApplication::translate("Tools", text);
}
} // namespace

// The text window may be null, which showText and message check for; the construction is used
// unchecked and must exist.
Tools::Tools(Scene& scene, std::vector<Toggle*> toolButtons, TextSink* text, Construction* construction)
    : m_scene(scene), m_construction(construction), m_toolButtons(std::move(toolButtons)), m_text(text) {}

void Tools::showText(SituationText text) {
    if (m_text)
        m_text->showText(text);
}

void Tools::message(const QString& line) {
    if (!m_text)
        return;
    m_text->addMessage(line);
    m_text->endMessage();
}

// Changes neither the places nor the picture, so a mark drawn just before or after it stays
// visible until the next redraw. The begin methods are the ones that rebuild and redraw.
void Tools::setMode(Mode mode, SituationText text) {
    m_mode = mode;
    showText(text);
}

// Also the way a finished line ends: clickLineSecond comes back here, so the places take in the
// new line and the redraw shows it and removes the marker.
void Tools::beginLineTool() {
    m_mode = Mode::LineFirst;
    m_scene.buildPlaces();
    m_scene.redraw();
    showText(SituationText::LineFirst);
}

void Tools::beginParallelTool() {
    m_mode = Mode::ParallelStart;
    m_scene.buildPlaces();
    showText(SituationText::ParallelStart);
    m_scene.redraw();
}

// The marker is kept for the clicks that follow; clickMark does nothing without one. Starting in
// MarkFirst means the next mark is joined to none before it.
void Tools::beginMarkTool(SectionMarker* marker) {
    m_marker = marker;
    m_mode = Mode::MarkFirst;
    m_scene.buildPlaces();
    m_scene.redraw();
    showText(SituationText::Mark);
    // A student back from another tool expects the next mark to join the last one.
    if (!m_construction->sectionSegments().empty())
        message(QCoreApplication::translate("Tools",
                                            "Označovanie začína odznova: prvý označený bod sa ešte s "
                                            "ničím nespojí, každý ďalší sa spojí s predošlým, ak s ním "
                                            "leží v jednej stene."));
}

void Tools::cancel(bool showText) {
    if (m_mode == Mode::None)
        return;
    // The mode is cleared before the buttons are switched off, so a cancel reached again from
    // there would return at once.
    m_mode = Mode::None;
    // The parameter hides the method of the same name, hence the explicit this.
    if (showText)
        this->showText(SituationText::TaskSet);
    for (Toggle* button : m_toolButtons)
        button->setOn(false);
}

// A negative result means that no place is near enough; pickAt turns it into an empty pick.
int Tools::pickPlace(Vector2 click) {
    return m_scene.places().nearest(click, Tolerance::kPickRadiusPixels);
}

// Starting from the pick radius makes it the limit: a line exactly that far away is not picked.
// Among equally near lines the one drawn first wins, because only a strictly smaller distance
// replaces it.
int Tools::pickLine(Vector2 click) {
    double best = Tolerance::kPickRadiusPixels;
    int pick = -1;
    for (int i = 0; i < m_scene.objects().lineCount(); ++i) {
        const double d =
            screenDistance(*m_scene.objects().line(i).line.get(), click, m_scene.view().projection());
        if (d < best) {
            best = d;
            pick = i;
        }
    }
    return pick;
}

// Both callers have already returned the tool to ParallelStart and redrawn, so an early return
// here leaves it ready for a new pick and adds no step.
void Tools::drawParallel(int place, int line) {
    const std::optional<Vector3> q = m_scene.places().at(place).spacePoint();
    if (!q) // a skew place is refused when it is picked
        return;
    const Line& reference = *m_scene.objects().line(line).line.get();
    // A place on the chosen line would only give that line again. The tolerance grows with the
    // solid, so the test means the same at any size.
    if (reference.distanceTo(*q) < Tolerance::kOnChosenLine * m_scene.solidSize())
        return;
    // The drawn lines stand in the order construction lines, edges, section segments.
    const int constructionLines = int(m_construction->lines().size());
    const int edges = m_scene.objects().edgeCount();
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
    // click returns m_step, so this is how the caller learns that a line was added.
    m_step = parallelStep(to.kind);
    // Starts the tool over, which makes the new line's crossings pickable and draws the line.
    beginParallelTool();
}

Pick Tools::pickAt(int x, int y) {
    if (m_mode == Mode::None)
        return {};
    // The pick carries an index into the places, so they must be up to date before it is looked
    // up. m_pickedPlace from an earlier click is used after this call too, so the call must keep
    // the places' order while a tool waits for its second pick.
    m_scene.buildPlaces();
    const Vector2 click{double(x), double(y)};
    auto place = [this](int i) -> Pick {
        if (i < 0)
            return {};
        // A place without a space point is a crossing in the picture only, of lines that do not
        // meet in space.
        return {m_scene.places().at(i).spacePoint() ? Pick::Kind::Place : Pick::Kind::SkewPlace, i};
    };
    auto line = [](int i) { return i < 0 ? Pick{} : Pick{Pick::Kind::Line, i}; };
    switch (m_mode) {
    case Mode::ParallelStart: {
        // Places lie on lines, so a click near one is usually near a line as well; asking for
        // lines first would make places hard to pick.
        const Pick p = place(pickPlace(click)); // a place first, else a line
        return p.kind != Pick::Kind::None ? p : line(pickLine(click));
    }
    case Mode::ParallelWantLine:
        return line(pickLine(click));
    case Mode::LineFirst:
    case Mode::LineSecond:
    case Mode::ParallelWantPlace:
    case Mode::MarkFirst:
    case Mode::MarkNext:
        return place(pickPlace(click));
    case Mode::None:
        break;
    }
    return {};
}

// The step is reset first, so a click that picks nothing, is refused or only completes the first
// half of a tool returns nothing. The handlers fill it in when they add or mark something.
std::optional<UserStep> Tools::click(int x, int y) {
    m_step.reset();
    const Pick pick = pickAt(x, y);
    if (pick.kind != Pick::Kind::None)
        handle(pick);
    return m_step;
}

// Runs one handler by the mode before the click; the handler itself moves the mode on. Handlers
// may rely on pickAt giving only the kinds that fit the mode, and on click having dropped the
// empty pick.
void Tools::handle(const Pick& pick) {
    switch (m_mode) {
    case Mode::LineFirst:
        return clickLineFirst(pick);
    case Mode::LineSecond:
        return clickLineSecond(pick);
    case Mode::ParallelStart:
        return clickParallelStart(pick);
    case Mode::ParallelWantLine:
        return clickParallelWantLine(pick);
    case Mode::ParallelWantPlace:
        return clickParallelWantPlace(pick);
    case Mode::MarkFirst:
    case Mode::MarkNext:
        return clickMark(pick);
    case Mode::None:
        return;
    }
}

// A skew place is refused when picked, not after the second click: the tool still waits for its first point.
void Tools::clickLineFirst(const Pick& pick) {
    if (pick.kind == Pick::Kind::SkewPlace) {
        message(toolText(kPlaceNotInSpace));
        return;
    }
    // Only the index is kept, and the second click looks the place up again. No redraw follows, so
    // the marker stays on the picture meanwhile.
    m_pickedPlace = pick.index;
    drawMarker(m_scene.places().at(pick.index).screen());
    setMode(Mode::LineSecond, SituationText::LineSecond);
}

void Tools::clickLineSecond(const Pick& pick) {
    const std::optional<Vector3> q2 = m_scene.places().at(pick.index).spacePoint();
    // The first place is a point in space: a skew one was refused at the first click.
    const std::optional<Vector3> q1 = m_scene.places().at(m_pickedPlace).spacePoint();
    // Two picks closer than the tolerance count as the same point and give no line, as they would
    // not fix a direction.
    if (q2 && q1 && distance(*q2, *q1) >= Tolerance::kSamePick * m_scene.solidSize()) {
        // One redraw, with the new line; the places gain only the new line's crossings.
        m_construction->addLine({*q2, *q1, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
        m_step = lineStep();
        beginLineTool();
        return;
    }
    // Neither failure keeps the first place: the redraw removes its marker and the tool waits for
    // a first point again. Picking the same point twice restarts without a message; only a skew
    // second place is explained.
    setMode(Mode::LineFirst, SituationText::LineFirst);
    m_scene.redraw();
    if (!q2)
        message(toolText(kSecondNotInSpace));
}

// A place first (then the line), or a line first (then the place).
void Tools::clickParallelStart(const Pick& pick) {
    if (pick.kind == Pick::Kind::SkewPlace) {
        message(toolText(kPlaceNotInSpace));
        return;
    }
    // Empty and skew picks are already out, so whatever is not a line is a place with a space
    // point.
    if (pick.kind != Pick::Kind::Line) {
        setMode(Mode::ParallelWantLine, SituationText::ParallelWantLine);
        m_pickedPlace = pick.index;
        drawMarker(m_scene.places().at(pick.index).screen());
        return;
    }
    setMode(Mode::ParallelWantPlace, SituationText::ParallelWantPlace);
    m_pickedLine = pick.index;
    drawHighlighted(pick.index);
}

// The mode goes back and the picked place's marker is wiped before drawing, because drawParallel
// may return without doing either.
void Tools::clickParallelWantLine(const Pick& pick) {
    setMode(Mode::ParallelStart, SituationText::ParallelStart);
    m_scene.redraw();
    drawParallel(m_pickedPlace, pick.index);
}

// A skew place costs the picked line too: the tool starts over, unlike in clickParallelStart,
// where nothing was held yet.
void Tools::clickParallelWantPlace(const Pick& pick) {
    setMode(Mode::ParallelStart, SituationText::ParallelStart);
    m_scene.redraw();
    if (pick.kind == Pick::Kind::SkewPlace)
        message(toolText(kPlaceNotInSpace));
    else
        drawParallel(pick.index, m_pickedLine);
}

// The first mark must be a section point; each further one is checked and joined to the one before.
void Tools::clickMark(const Pick& pick) {
    if (!m_marker)
        return;
    if (m_mode == Mode::MarkFirst) {
        // A refused first mark leaves the mode at MarkFirst and reports no step, so the next click
        // is again tried as the first.
        if (!m_marker->markPoint(m_scene.places().at(pick.index)))
            return;
        m_mode = Mode::MarkNext;
    } else {
        // The mode stays MarkNext whatever the outcome, and the step is taken from the marker's
        // last mark in either case.
        m_marker->markSectionPoint(m_scene.places().at(pick.index));
    }
    m_step = markStep(m_marker->lastMark());
    // The redraw wipes marks from the visible picture, so the current one has to be drawn after
    // it.
    m_scene.redraw();
    drawCurrentMark();
}
