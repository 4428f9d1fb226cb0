// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/completion_check.h"

bool sectionComplete(const SectionView& view) {
    EdgeSet free = ~EdgeSet(0);
    for (int i = 0; i < view.sectionCount(); ++i)
        if (view.location(i).isVertex())
            free &= ~view.edgesAt(view.location(i));

    // Points inside an edge that ends at a vertex section point lie on a wholly drawn edge:
    // they are not corners of the section polygon and need no sides of their own.
    auto counted = [&](int i) {
        return view.location(i).isVertex() || hasEdge(free, view.location(i).edgeIndex());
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
