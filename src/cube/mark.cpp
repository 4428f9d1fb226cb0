// Checking the section points that the user marks, and joining them with section segments.
#include "cube/kocka.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "scene/t3dmain.h"

#include <cmath>

namespace {
// Cube units.
constexpr double kExistingPoint = 0.003; // strictly closer: an existing section point
constexpr double kInPlane = 0.001;       // at most this far from the plane
constexpr double kOnEdge = 0.001;        // strictly closer to the edge segment
constexpr double kAtEnd = 0.001;         // at most this far from an end vertex

const char* const kNotInSpace = "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.";
const char* const kNotInSection = "Bod nie je bodom rezu!";
const char* const kNotOnEdge = "Bod nie je na hrane kocky!";
const char* const kWholeEdge = "Ak patrí rezu celá hrana, označte iba jej konce";
// The record holds seven section points; a correct eighth is refused rather than written past it.
const char* const kRecordFull = "Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.";
} // namespace

bool TKocka::MarkPoint(TPriesecnik& intersection) {
    if (!HasThreePoints())
        return false;
    const T3DVektor p = intersection.GetPoint3D();
    if (!intersection.InSpace) {
        Message(kNotInSpace);
        return false;
    }
    for (int i = 0; i < SectionCount; ++i)
        if (Dist3(SectionPos[i], p) < kExistingPoint) {
            CurrentMark = i;
            return true;
        }

    const T3DVektor n = Cross3(Sub3(SectionPos[1], SectionPos[0]), Sub3(SectionPos[2], SectionPos[0]));
    const double nLength = std::sqrt(Dot3(n, n));
    auto planeDistance = [&](T3DVektor q) { return std::fabs(Dot3(Sub3(q, SectionPos[0]), n)) / nLength; };
    if (planeDistance(p) > kInPlane) {
        Message(kNotInSection);
        return false;
    }

    int e = -1;
    for (int i = 0; i < 12; ++i)
        if (Edges[i]->DistanceTo(p) < kOnEdge)
            e = i;
    if (e == -1) {
        Message(kNotOnEdge);
        return false;
    }

    const T3DVektor a = Vertices[EdgeVertices[e][0]];
    const T3DVektor b = Vertices[EdgeVertices[e][1]];
    const bool inside = Dist3(p, a) > kAtEnd && Dist3(p, b) > kAtEnd;
    if (inside && (planeDistance(a) <= kInPlane || planeDistance(b) <= kInPlane)) {
        Message(kWholeEdge);
        return false;
    }

    if (SectionCount >= kMaxSection) {
        Message(kRecordFull);
        return false;
    }
    const int i = SectionCount;
    SectionPos[i] = p;
    SectionEdge[i] = e;
    CurrentMark = i;
    SectionCount = i + 1;
    SnapToVertices(i);
    Scene->AddObject(std::make_unique<TBod>(p, Scene, TBod::kSection));
    return true;
}

void TKocka::MarkSectionPoint(TPriesecnik& intersection) {
    const int prev = CurrentMark;
    if (!MarkPoint(intersection))
        return;
    const int cur = CurrentMark;
    if (CommonFace({prev, cur}) == -1)
        return;
    if (prev == cur || Joined[prev][cur])
        return;
    SetJoined(prev, cur);
    if (!InOneFace || CommonEdge({prev, cur}) != -1)
        Scene->AddObject(
            std::make_unique<TUsecka>(SectionPos[prev], SectionPos[cur], Scene, TUsecka::kSection));
    CompleteIfDone();
}
