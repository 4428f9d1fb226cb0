// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/points_in_view.h"

#include "construction/step_words.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// The counts of points as they stood before step k: the given points alone before the first step.
ConstructionStep countsBefore(const Construction& c, int k) {
    return k > 0 ? c.steps()[size_t(k - 1)] : ConstructionStep{{}, {}, {}, 0, c.givenCount(), 0, 0};
}
} // namespace

// Finds the new points by the difference of running totals. For steps 2 up to but not including 4,
// with 5 section points before and 7 after, points 5 and 6 are tested.
QStringList stepPointsOutside(const Construction& c, StepRange steps, const Projection& projection,
                              double margin) {
    // The end is cut to the recorded steps; a range that is then empty, or starts below 0, gives
    // no names.
    steps.end = std::min(steps.end, int(c.steps().size()));
    if (steps.first < 0 || steps.first >= steps.end)
        return {};
    const ConstructionStep before = countsBefore(c, steps.first);
    const ConstructionStep& now = c.steps()[size_t(steps.end - 1)];
    // A point closer to the border than margin counts as outside; one exactly at the margin is
    // still inside.
    auto outside = [&](Vector3 p) {
        const Vector2 at = projection.toScreen(p);
        return at.x < margin || at.y < margin || at.x > projection.maxX - margin ||
               at.y > projection.maxY - margin;
    };
    QStringList names;
    // Names are made for the whole construction, so the same index serves for point and name.
    const QStringList auxiliary = auxiliaryPointNames(c);
    for (int k = before.auxiliaryPointCount; k < now.auxiliaryPointCount; ++k)
        if (outside(c.auxiliaryPoints()[size_t(k)]))
            names << auxiliary[k];
    const QStringList section = sectionPointNames(c);
    for (int i = before.sectionPointCount; i < now.sectionPointCount; ++i)
        if (outside(c.sectionPoint(i).position))
            names << section[i];
    return names;
}

// Exactly one name takes the singular sentence; otherwise the names are joined by commas in the
// plural one.
QString zoomedOutWords(const QStringList& names) {
    return names.size() == 1
               ? QCoreApplication::translate("Scene", "Bod %1 leží mimo obrázka, preto som obrázok zmenšil.")
                     .arg(names.first())
               : QCoreApplication::translate("Scene",
                                             "Body %1 ležia mimo obrázka, preto som obrázok zmenšil.")
                     .arg(names.join(QStringLiteral(", ")));
}
