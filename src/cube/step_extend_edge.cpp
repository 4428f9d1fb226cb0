// Solver step: an extended edge meets the extended section line outside the cube, in the next face's plane.
#include "cube/kocka.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "scene/t3dmain.h"

// Turns one drawn side of the section into a new section point in a neighbouring face. For a
// joined pair in face a, it extends their line to the line of an edge k of a; that meeting point
// lies in the section plane and also in l, the other face at k. Joined to the only section point c
// known in l, it fixes the section's line there, and where that line crosses another edge of l the
// new point is recorded and joined to c. The first hit ends the search.
bool TKocka::StepExtendEdge() {
    // A new point would overflow the record: the step does not apply and touches nothing.
    if (SectionCount >= kMaxSection)
        return false;
    const int n = SectionCount;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!Joined[i][j])
                continue;
            const int a = CommonFace({i, j});
            if (a == -1) // only a record written by hand joins points without a common face
                continue;
            // Edges that already carry i or j are left out: the section line would meet them at
            // that known point and yield nothing new.
            const TEdgeSet candidates = FaceEdges[a] & TEdgeSet(~(EdgeSetOf(i) | EdgeSetOf(j)));
            for (int k = 0; k < 12; ++k) {
                if (!HasEdge(candidates, k))
                    continue;
                int l = 0;
                while (l == a || !HasEdge(FaceEdges[l], k))
                    ++l;
                int count = 0;
                int c = -1;
                for (int p = 0; p < n; ++p)
                    if (PointOnFace(p, l)) {
                        ++count;
                        c = p;
                    }
                // With no point in l the line there stays undetermined; with two or more it is
                // already fixed without this construction.
                if (count != 1)
                    continue;

                auto sectionLine = std::make_unique<TPriamka>(SectionPos[i], SectionPos[j], Scene);
                auto edgeLine = std::make_unique<TPriamka>(Vertices[EdgeVertices[k][0]],
                                                           Vertices[EdgeVertices[k][1]], Scene);
                const T3DVektor outside = edgeLine->Intersect(*sectionLine);
                if (!edgeLine->Crosses)
                    continue;
                auto faceLine = std::make_unique<TPriamka>(outside, SectionPos[c], Scene);
                for (int h = 0; h < 12; ++h) {
                    // On k the line would only give back the outside point, and on an edge of c
                    // only c itself.
                    if (!HasEdge(FaceEdges[l], h) || h == k || HasEdge(EdgeSetOf(c), h))
                        continue;
                    const T3DVektor x = faceLine->Intersect(*Edges[h]);
                    if (!faceLine->Crosses)
                        continue;
                    // Nothing reaches the scene before an edge h is accepted; lines of rejected
                    // tries are freed by their unique_ptr. The moves empty the pointers, so the
                    // search cannot go on after them.
                    Scene->AddObject(std::move(edgeLine));
                    Scene->AddObject(std::move(sectionLine));
                    Scene->AddObject(std::move(faceLine));
                    Scene->AddObject(std::make_unique<TUsecka>(x, SectionPos[c], Scene, TUsecka::kSection));
                    Scene->AddObject(std::make_unique<TBod>(x, Scene, TBod::kSection));
                    SectionPos[n] = x;
                    SectionEdge[n] = h;
                    SectionCount = n + 1;
                    SetJoined(n, c);
                    Explain(
                        "Niekedy treba predĺžiť hranu kocky a úsečku patriacu rezu, čím sa získa ďalší bod "
                        "rezu (mimo kocky). Ten už stačí spojiť s iným bodom.");
                    return true;
                }
            }
        }
    return false;
}
