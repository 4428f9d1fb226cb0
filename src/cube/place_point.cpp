// Entering the plane's three given points by clicks near vertices and edges.
#include "cube/kocka.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "scene/t3dmain.h"

namespace {
// Pixels; all strict.
constexpr double kNearVertex = 9;
constexpr double kNearEdge = 15;
constexpr double kSamePoint = 10;
} // namespace

void TKocka::RemoveGiven(int j, int n) {
    Scene->RemoveObject(GivenObjects[j]);
    const int last = n - 2;
    GivenPos[j] = GivenPos[last];
    SectionPos[j] = SectionPos[last];
    SectionEdge[j] = SectionEdge[last];
    GivenObjects[j] = GivenObjects[last];
    GivenObjects[last] = nullptr;
    GivenCount = n - 2;
    SectionCount = SectionCount - 1;
    Collinear = false;
}

bool TKocka::PlacePoint(int x, int y) {
    if (HasThreePoints())
        return false;
    const T2DVektor click = Vektor2(x, y);

    double best = kNearVertex;
    int v = -1;
    for (int i = 0; i < 8; ++i) {
        const double d = Dist2(click, Scene->ToScreen(Vertices[i]));
        if (d < best) {
            best = d;
            v = i;
        }
    }

    int n = 0;
    int k = 0;
    if (v != -1) {
        n = ++GivenCount;
        k = n - 1;
        GivenPos[k] = Vertices[v];
        SectionPos[k] = GivenPos[k];
        SectionEdge[k] = -1 - v;
        for (int j = 0; j <= n - 2; ++j)
            if (SectionEdge[j] == -1 - v) {
                RemoveGiven(j, n);
                return true;
            }
    } else {
        best = kNearEdge;
        int e = -1;
        for (int i = 0; i < 12; ++i) {
            const double d = ScreenDistance(*Edges[i], click);
            if (d < best) {
                best = d;
                e = i;
            }
        }
        if (e == -1)
            return false;
        n = ++GivenCount;
        k = n - 1;
        GivenPos[k] = LiftToSegment(*Edges[e], click);
        SectionPos[k] = GivenPos[k];
        SectionEdge[k] = e;
        SnapGivenToVertex(k);
        const T2DVektor image = Scene->ToScreen(GivenPos[k]);
        for (int j = 0; j <= n - 2; ++j)
            if (Dist2(image, Scene->ToScreen(GivenPos[j])) < kSamePoint) {
                RemoveGiven(j, n);
                return true;
            }
    }

    if (n == 4) { // a fourth point while three lie on one edge
        GivenCount = 3;
        return false;
    }
    ++SectionCount;
    GivenObjects[k] = Scene->Add(std::make_unique<TBod>(GivenPos[k], Scene, TBod::kGiven));
    SnapToVertices(SectionCount - 1);
    if (GivenCount == 3 && CommonEdge({0, 1, 2}) != -1)
        Collinear = true;
    if (HasThreePoints())
        InOneFace = CommonFace({0, 1, 2}) != -1;
    return true;
}
