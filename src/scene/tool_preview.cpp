// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' marks and the preview of a pick: drawn over the visible picture, erased by copying their boxes
// back from the back buffer.
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "platform/canvas.h"
#include "scene/scene.h"
#include "tutor/section_marker.h"
#include "scene/tools.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// Only marked for translation here; previewToolTip translates it when asked, under the same
// "Tools" context, so the two must stay in step.
const char* const kSkewToolTip =
    QT_TRANSLATE_NOOP("Tools", "Priamky sa v priestore nepretínajú – sú mimobežné.");

// The marker's rays end 10 pixels out and the largest rings have radius 7, with a pen 2 wide, so
// 12 leaves a little room. A larger mark in the style needs a larger reach here, or its rim stays
// behind when the preview is erased.
constexpr int kMarkReach =
    12; // pixels from the centre that any mark of a place (the green marker too) covers
constexpr int kLineBoxStep = 32;  // pixels: a highlighted line is erased in boxes this long
constexpr int kLineBoxMargin = 3; // pixels beside a highlighted line's piece

// Both corners belong to a QRect built from two points, so a mark at x = 100 gets columns 88 to
// 112, 25 in all.
QRect boxAround(Vector2 at) {
    const int x = roundPixel(at.x);
    const int y = roundPixel(at.y);
    return QRect(QPoint(x - kMarkReach, y - kMarkReach), QPoint(x + kMarkReach, y + kMarkReach));
}

// Short boxes along the piece rather than one around it: a long slanted line would cover the picture.
std::vector<QRect> boxesAlong(ScreenEnds piece) {
    const Vector2 a = piece.a;
    const Vector2 d = piece.b - a;
    // A piece 100 pixels long gives 100 / 32 = 3.125, rounded up to 4 boxes of 25 pixels each. The
    // lower bound of 1 keeps a line seen end-on, of length zero, from getting no box.
    const int steps = std::max(1, int(std::ceil(std::sqrt(dot(d, d)) / kLineBoxStep)));
    std::vector<QRect> boxes;
    for (int k = 0; k < steps; ++k) {
        const Vector2 p = a + d * (double(k) / steps);
        const Vector2 q = a + d * (double(k + 1) / steps);
        // The piece may run leftwards or upwards, so the corners are sorted by min and max;
        // otherwise the rectangle would come out inverted.
        boxes.emplace_back(QPoint(roundPixel(std::min(p.x, q.x)) - kLineBoxMargin,
                                  roundPixel(std::min(p.y, q.y)) - kLineBoxMargin),
                           QPoint(roundPixel(std::max(p.x, q.x)) + kLineBoxMargin,
                                  roundPixel(std::max(p.y, q.y)) + kLineBoxMargin));
    }
    return boxes;
}
} // namespace

void Tools::drawMarker(Vector2 at) {
    m_scene.renderer().drawMarker(m_scene.pictureCanvas(), at);
}

void Tools::drawHighlighted(int line) {
    m_scene.renderer().drawHighlighted(m_scene.pictureCanvas(), m_scene.objects().line(line),
                                       m_scene.view().projection());
}

void Tools::drawCurrentMark() {
    if (m_marker)
        drawMarker(m_scene.view().toScreen(m_marker->currentMarkPosition()));
}

// Only the modes that hold a pick from an earlier click have something to draw; the others are
// listed so that a new mode has to be placed here deliberately.
void Tools::drawToolMarks() {
    switch (m_mode) {
    case Mode::LineSecond:
    case Mode::ParallelWantLine:
        drawMarker(m_scene.places().at(m_pickedPlace).screen());
        return;
    case Mode::ParallelWantPlace:
        drawHighlighted(m_pickedLine);
        return;
    case Mode::MarkNext:
        drawCurrentMark();
        return;
    case Mode::None:
    case Mode::LineFirst:
    case Mode::ParallelStart:
    case Mode::MarkFirst:
        return;
    }
}

// Must cover whatever drawPick paints for the same pick, under the same projection; a new kind of
// pick needs a case in both.
std::vector<QRect> Tools::pickBoxes(const Pick& pick) const {
    switch (pick.kind) {
    case Pick::Kind::None:
        return {};
    case Pick::Kind::Place:
    case Pick::Kind::SkewPlace:
        return {boxAround(m_scene.places().at(pick.index).screen())};
    case Pick::Kind::NewPoint:
    case Pick::Kind::RemovedPoint:
        return {boxAround(m_scene.view().toScreen(pick.position))};
    case Pick::Kind::Line:
        return boxesAlong(
            screenEnds(*m_scene.objects().line(pick.index).line.get(), m_scene.view().projection()));
    }
    return {};
}

void Tools::drawPick(const Pick& pick) {
    const Renderer& renderer = m_scene.renderer();
    Canvas& canvas = m_scene.pictureCanvas();
    switch (pick.kind) {
    case Pick::Kind::None:
        return;
    case Pick::Kind::Place:
        drawMarker(m_scene.places().at(pick.index).screen());
        return;
    // With the switch off a skew place looks just like a real one, so the preview does not give
    // away that its lines miss each other in space.
    case Pick::Kind::SkewPlace:
        if (m_showApparentCrossings)
            renderer.drawRing(canvas, m_scene.places().at(pick.index).screen(), renderer.style().skewPlace);
        else
            drawMarker(m_scene.places().at(pick.index).screen());
        return;
    case Pick::Kind::Line:
        drawHighlighted(pick.index);
        return;
    case Pick::Kind::NewPoint:
        renderer.drawRing(canvas, m_scene.view().toScreen(pick.position), renderer.style().newPoint);
        return;
    case Pick::Kind::RemovedPoint:
        renderer.drawRemovedPoint(canvas, m_scene.view().toScreen(pick.position));
        return;
    }
}

void Tools::showPreview(const Pick& pick) {
    // The pointer often moves without changing the pick; then nothing is erased or drawn.
    if (pick == m_preview)
        return;
    Canvas& canvas = m_scene.pictureCanvas();
    // QRect's right and bottom are the last pixels inside the box, so one is added to pass the
    // edge just beyond them.
    for (const QRect& box : m_previewBoxes)
        canvas.drawPart(m_scene.backBuffer(), box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    if (!m_previewBoxes.empty())
        drawToolMarks(); // the boxes may have covered part of them
    // The boxes are kept as they were at drawing time, because the next call erases by them and
    // not by the pick.
    m_preview = pick;
    m_previewBoxes = pickBoxes(pick);
    drawPick(pick);
}

// Forgets without erasing, since the new picture no longer holds the preview. Clearing m_preview
// also lets the same pick be shown again instead of being taken for unchanged.
void Tools::previewCovered() {
    m_preview = {};
    m_previewBoxes.clear();
}

QString Tools::previewToolTip() const {
    return m_showApparentCrossings && m_preview.kind == Pick::Kind::SkewPlace
               ? QCoreApplication::translate("Tools", kSkewToolTip)
               : QString();
}

void Tools::setShowApparentCrossings(bool on) {
    if (on == m_showApparentCrossings)
        return;
    m_showApparentCrossings = on;
    if (m_preview.kind != Pick::Kind::SkewPlace)
        return;
    // A copy is needed because showPreview overwrites m_preview. The preview is cleared first, as
    // showing an equal pick would return at once and leave the old look.
    const Pick shown = m_preview;
    showPreview({});
    showPreview(shown);
}
