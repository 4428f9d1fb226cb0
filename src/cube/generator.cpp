// Random tasks of the four kinds, each needing its own technique of construction.
#include "cube/kocka.h"

#include "cube/random.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "scene/t3dmain.h"
#include "settings/settings.h"

namespace {
// The (m + 1)-th edge of the set in ascending order, or -1.
int NthEdge(TEdgeSet set, int m) {
    for (int e = 0; e < 12; ++e)
        if (HasEdge(set, e) && m-- == 0)
            return e;
    return -1;
}
} // namespace

bool TKocka::GenerateTask() {
    if (HasThreePoints())
        return false;
    if (GivenCount > 0) {
        for (int i = 0; i < GivenCount; ++i) {
            Scene->RemoveObject(GivenObjects[i]);
            GivenObjects[i] = nullptr;
        }
        GivenCount = 0;
        SectionCount = 0;
        Collinear = false;
    }
    const uint8_t kinds = Settings ? Settings->TaskKinds : TSettings::kAllKinds;
    int total = -1;
    int cum[4];
    for (int k = 0; k < 4; ++k) {
        if ((kinds >> k) & 1)
            total += KindWeights[k];
        cum[k] = total;
    }
    if (total == -1 || !Random)
        return false;
    const int r = Random->RandomIndex(total + 1);
    int kind = 0;
    while (r > cum[kind])
        ++kind;
    switch (kind) {
    case 0:
        GenerateJoinTask();
        break;
    case 1:
        GenerateParallelTask();
        break;
    case 2:
        GenerateExtendTask();
        break;
    default:
        GenerateSkewTask();
        break;
    }
    return true;
}

void TKocka::AddGivenOnEdge(int e) {
    const double f = 0.8 * Random->RandomFraction() + 0.1;
    const TUsecka& edge = *Edges[e];
    const T3DVektor p = Add3(edge.A, Scale3(Sub3(edge.B, edge.A), f));
    const int i = SectionCount;
    SectionPos[i] = p;
    GivenPos[i] = p;
    SectionEdge[i] = e;
    ++SectionCount;
    ++GivenCount;
    SnapGivenToVertex(i);
    SnapToVertices(SectionCount - 1);
    GivenObjects[i] = Scene->Add(std::make_unique<TBod>(SectionPos[i], Scene, TBod::kGiven));
}

void TKocka::GenerateJoinTask() {
    const int v = Random->RandomIndex(8);
    for (int e = 0; e < 12; ++e)
        if (HasEdge(VertexEdges[v], e))
            AddGivenOnEdge(e);
}

void TKocka::GenerateParallelTask() {
    const int r = Random->RandomIndex(12);
    int a = ParallelPairs[r][0];
    int b = ParallelPairs[r][1];
    AddGivenOnEdge(a);
    AddGivenOnEdge(b);
    if (Random->RandomIndex(2) == 0)
        std::swap(a, b);
    const TEdgeSet c = EdgeNeighbours[a] & ~EdgeNeighbours[b] & ~TEdgeSet(1u << b);
    AddGivenOnEdge(NthEdge(c, Random->RandomIndex(3)));
}

void TKocka::GenerateExtendTask() {
    const int v = Random->RandomIndex(8);
    const int n = Random->RandomIndex(3);
    const int s = NthEdge(VertexEdges[v], n);
    for (int e = 0; e < 12; ++e)
        if (HasEdge(VertexEdges[v], e) && e != s)
            AddGivenOnEdge(e);
    const TEdgeSet pair = VertexEdges[v] & ~TEdgeSet(1u << s);
    int face = 0;
    while ((FaceEdges[face] & pair) != pair)
        ++face;
    const TEdgeSet c = kAllEdges & ~FaceEdges[face] & ~FaceEdges[5 - face] & ~TEdgeSet(1u << s);
    AddGivenOnEdge(NthEdge(c, Random->RandomIndex(3)));
}

void TKocka::GenerateSkewTask() {
    const int t = Random->RandomIndex(8);
    for (int e : SkewTriples[t])
        AddGivenOnEdge(e);
}
