// Solver step: no two given points share a face, so a plane through one given edge yields a fourth point.
#include "cube/kocka.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "scene/t3dmain.h"

bool TKocka::StepSkew() {
    // Only the three given points are known; this also leaves room for the one point appended.
    if (SectionCount > 3)
        return false;
    for (int p = 0; p < 3; ++p)
        if (SectionEdge[p] < 0 || Joined[p][(p + 1) % 3])
            return false;
    const int e0 = SectionEdge[0];
    const int e1 = SectionEdge[1];
    const int e2 = SectionEdge[2];
    if (HasEdge(EdgeNeighbours[e1], e0) || HasEdge(EdgeNeighbours[e1], e2) || HasEdge(EdgeNeighbours[e2], e0))
        return false;

    auto lineOf = [this](int e) {
        return std::make_unique<TPriamka>(Vertices[EdgeVertices[e][0]], Vertices[EdgeVertices[e][1]], Scene);
    };
    auto sharesVertex = [](int e, int f) {
        for (int u : EdgeVertices[e])
            for (int v : EdgeVertices[f])
                if (u == v)
                    return true;
        return false;
    };

    // P: through B parallel to e0, in the face F of e1.
    std::unique_ptr<TPriamka> parallel = TPriamka::CreateParallel(SectionPos[1], *lineOf(e0), Scene);
    const TEdgeSet n = EdgeNeighbours[e1];

    // k: the edge of F opposite e1; its other face G holds e2 and one end of e0.
    int k = 0;
    while (k < 12 && !(HasEdge(n, k) && !sharesVertex(k, e1) && !HasEdge(EdgeNeighbours[e0], k)))
        ++k;
    if (k == 12)
        return false;

    const T3DVektor x = lineOf(k)->Intersect(*parallel);
    uint8_t w = 0; // vertex set, bit v for vertex v
    for (int e = 0; e < 12; ++e)
        if (HasEdge(EdgeNeighbours[k], e) && !HasEdge(n, e))
            w |= uint8_t((1u << EdgeVertices[e][0]) | (1u << EdgeVertices[e][1]));
    const int end = (w >> EdgeVertices[e0][0]) & 1 ? EdgeVertices[e0][0] : EdgeVertices[e0][1];

    // Q (in G's plane) and R (in the section plane) meet in the plane of e0 and P.
    auto q = std::make_unique<TPriamka>(x, Vertices[end], Scene);
    auto r = std::make_unique<TPriamka>(SectionPos[0], SectionPos[1], Scene);
    const T3DVektor y = q->Intersect(*r);
    if (!q->Crosses)
        return false;

    // S: the section line in G's plane.
    auto s = std::make_unique<TPriamka>(y, SectionPos[2], Scene);
    const TEdgeSet candidates = EdgeNeighbours[k] & TEdgeSet(~n) & TEdgeSet(~(1u << e2));
    for (int m = 0; m < 12; ++m) {
        if (!HasEdge(candidates, m))
            continue;
        const TUsecka edge(Vertices[EdgeVertices[m][0]], Vertices[EdgeVertices[m][1]], Scene, TUsecka::kEdge);
        const T3DVektor z = s->Intersect(edge);
        if (!s->Crosses)
            continue;
        Scene->AddObject(std::move(parallel));
        Scene->AddObject(std::move(q));
        Scene->AddObject(std::move(r));
        Scene->AddObject(std::move(s));
        AppendSectionPoint(z, m);
        Explain("Keď žiadne 2 zadané body roviny nie sú v tej istej stene kocky, treba to riešiť pomerne "
                "zložitým postupom, ktorý som práve ukázal. Pokračovanie je už ľahšie.");
        return true;
    }
    return false;
}
