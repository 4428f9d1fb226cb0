// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/points_in_view.h"

#include "construction/step_words.h"

QStringList lastStepPointsOutside(const Construction& c, const Projection& projection, double margin) {
    if (c.steps().empty())
        return {};
    const ConstructionStep& now = c.steps().back();
    const ConstructionStep before = c.steps().size() > 1
                                        ? c.steps()[c.steps().size() - 2]
                                        : ConstructionStep{{}, {}, {}, 0, c.givenCount(), 0, 0};
    auto outside = [&](Vector3 p) {
        const Vector2 at = projection.toScreen(p);
        return at.x < margin || at.y < margin || at.x > projection.maxX - margin ||
               at.y > projection.maxY - margin;
    };
    QStringList names;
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
