// The solver's driver, which performs the first applicable construction step, and the completeness test.
#include "cube/kocka.h"

bool TKocka::SolveStep() {
    const int first = SectionCount;
    // Short-circuit order: the first step that draws something ends the call.
    const bool done =
        HasThreePoints() &&
        (StepWholeFace() || (!InOneFace && (StepWholeEdge() || StepJoinInFace() || StepOppositeParallel() ||
                                            StepExtendEdge() || StepSkew())));
    if (done)
        SnapToVertices(first);
    CompleteIfDone();
    return done;
}

bool TKocka::SectionComplete() const {
    TEdgeSet free = kAllEdges;
    for (int i = 0; i < SectionCount; ++i)
        if (SectionEdge[i] < 0)
            free &= TEdgeSet(~VertexEdges[-1 - SectionEdge[i]]);

    // Points inside an edge that ends at a vertex section point lie on a wholly drawn edge:
    // they are not corners of the section polygon and need no sides of their own.
    auto counted = [&](int i) { return SectionEdge[i] < 0 || HasEdge(free, SectionEdge[i]); };

    int corners = 0;
    for (int i = 0; i < SectionCount; ++i)
        if (counted(i))
            ++corners;
    if (InOneFace && corners < 4)
        return false;

    for (int i = 0; i < SectionCount; ++i) {
        if (!counted(i))
            continue;
        int sides = 0;
        for (int j = 0; j < SectionCount; ++j)
            if (j != i && counted(j) && Joined[i][j])
                ++sides;
        if (sides < 2)
            return false;
    }
    return true;
}
