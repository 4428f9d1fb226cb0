// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/completion_check.h"

#include <vector>

bool sectionComplete(const SectionView& view) {
    std::vector<bool> atVertex(size_t(view.solid().vertexCount()), false);
    for (int i = 0; i < view.sectionCount(); ++i)
        if (view.location(i).isVertex())
            atVertex[size_t(view.location(i).vertexIndex())] = true;

    // Points inside an edge whose ends are both section points lie on a wholly drawn edge: they are not
    // corners of the section polygon and need no sides of their own. (One end is not enough: a vertex that
    // stands for a crossing beside it lies off the plane by up to the snapping distance, and the plane may
    // then cross another edge from it far inside, running nearly along that edge.)
    auto counted = [&](int i) {
        if (view.location(i).isVertex())
            return true;
        const auto [a, b] = view.solid().edgeVertices(view.location(i).edgeIndex());
        return !(atVertex[size_t(a)] && atVertex[size_t(b)]);
    };

    int corners = 0;
    for (int i = 0; i < view.sectionCount(); ++i)
        if (counted(i))
            ++corners;
    if (view.inOneFace() && corners < int(view.solid().faceVertices(view.commonFace({0, 1, 2})).size()))
        return false;

    for (int i = 0; i < view.sectionCount(); ++i) {
        if (!counted(i))
            continue;
        int sides = 0;
        for (int j = 0; j < view.sectionCount(); ++j)
            if (j != i && counted(j) && view.joined(i, j))
                ++sides;
        if (sides < 2)
            return false;
    }
    return true;
}
