// Lines and segments in space, their images clipped to the picture, distances and intersections.
#pragma once

#include "geometry/t3dobject.h"
#include "scene/vektor.h"

#include <cstdint>
#include <memory>

class TPriamka : public T3DObject {
public:
    TPriamka(T3DVektor a, T3DVektor b, t3dmain* scene);
    // The line through a point with the direction of another line (or segment).
    static std::unique_ptr<TPriamka> CreateParallel(T3DVektor point, const TPriamka& line, t3dmain* scene);

    void Draw(TCanvas& canvas) override;
    void Project() override;
    void DrawHighlighted(TCanvas& canvas) override;

    // Distance in space from p to the line (a segment measures to its ends beyond them).
    virtual double DistanceTo(T3DVektor p) const;
    // Sets Crosses and returns the point of the other line nearest to this one.
    T3DVektor Intersect(const TPriamka& other);

    T3DVektor A, B;
    T2DVektor ScreenA, ScreenB; // ends of the drawn piece, pixels
    bool Crosses = false;       // result of the latest Intersect on this object
};

class TUsecka : public TPriamka {
public:
    static constexpr uint8_t kEdge = 0;
    static constexpr uint8_t kSection = 1;

    TUsecka(T3DVektor a, T3DVektor b, t3dmain* scene, uint8_t kind);

    void Draw(TCanvas& canvas) override;
    void Project() override;
    void DrawHighlighted(TCanvas& canvas) override;
    double DistanceTo(T3DVektor p) const override;

    uint8_t Kind;
};

// Distance in pixels from p to the drawn piece of a line; projects the line first.
double ScreenDistance(TPriamka& line, T2DVektor p);
// The space point of the segment whose image is nearest to p along the image, clamped to the ends.
T3DVektor LiftToSegment(const TUsecka& segment, T2DVektor p);
