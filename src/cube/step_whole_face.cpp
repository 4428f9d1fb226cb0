// Solver step: the three given points lie in one face, so the section is that whole face.
#include "cube/kocka.h"

#include "geometry/priamka.h"
#include "scene/t3dmain.h"

namespace {
constexpr double kAtCorner = 0.001; // cube units; strictly closer: the corner is already a section point
} // namespace

bool TKocka::StepWholeFace() {
    if (!InOneFace)
        return false;
    const int f = CommonFace({0, 1, 2});
    if (f == -1)
        return false;

    // The last section point at each corner of the face, or -1.
    std::array<int, 4> corner{-1, -1, -1, -1};
    int missing = 0;
    for (int k = 0; k < 4; ++k) {
        const T3DVektor v = Vertices[FaceVertices[f][k]];
        for (int i = 0; i < SectionCount; ++i)
            if (Dist3(SectionPos[i], v) < kAtCorner)
                corner[k] = i;
        if (corner[k] == -1)
            ++missing;
    }
    // The record would overflow: the step does not apply and writes nothing.
    if (SectionCount + missing > kMaxSection)
        return false;

    for (int k = 0; k < 4; ++k)
        if (corner[k] == -1) {
            const int v = FaceVertices[f][k];
            corner[k] = AppendSectionPoint(Vertices[v], -1 - v);
            SnapToVertices(corner[k]);
        }

    bool drew = false;
    for (int k = 0; k < 4; ++k) {
        const int m = (k + 1) % 4;
        if (!Joined[corner[k]][corner[m]]) {
            Scene->AddObject(std::make_unique<TUsecka>(
                Vertices[FaceVertices[f][k]], Vertices[FaceVertices[f][m]], Scene, TUsecka::kSection));
            drew = true;
        }
    }
    // The face is the whole section: nothing is left to join, not even in unused slots.
    for (auto& row : Joined)
        row.fill(true);
    Explain("3 body rezu sú v jednej stene, teda rez kocky je presne táto stena");
    return drew;
}
