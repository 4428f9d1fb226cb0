// Solver step: a plane cuts opposite faces in parallel lines, so one known point there gives the next side.
#include "cube/kocka.h"

#include "geometry/priamka.h"
#include "scene/t3dmain.h"

bool TKocka::StepOppositeParallel() {
    // A new point would overflow the record: the step does not apply and touches nothing.
    if (SectionCount >= kMaxSection)
        return false;
    const int n = SectionCount;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int f = CommonFace({i, j});
            if (f == -1)
                continue;
            const int o = 5 - f;
            int count = 0;
            int k = -1;
            for (int p = 0; p < n; ++p)
                if (PointOnFace(p, o)) {
                    ++count;
                    k = p;
                }
            if (count != 1)
                continue;

            const TPriamka along(SectionPos[i], SectionPos[j], Scene);
            TPriamka* parallel = Scene->Add(TPriamka::CreateParallel(SectionPos[k], along, Scene));
            for (int e = 0; e < 12; ++e) {
                if (HasEdge(EdgeSetOf(k), e) || !HasEdge(FaceEdges[o], e))
                    continue;
                const T3DVektor x = parallel->Intersect(*Edges[e]);
                if (!parallel->Crosses)
                    continue;
                const int added = AppendSectionPoint(x, e);
                DrawSectionSegment(added, k);
                Explain(
                    "Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v protiľahlej "
                    "stene");
                return true;
            }
            Scene->RemoveObject(parallel);
        }
    return false;
}
