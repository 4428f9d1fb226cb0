// A point in space, drawn as a small circle: blue for a given point, red for a section point.
#pragma once

#include "geometry/t3dobject.h"
#include "scene/vektor.h"

#include <cstdint>

class TBod : public T3DObject {
public:
    static constexpr uint8_t kGiven = 0;
    static constexpr uint8_t kSection = 1;

    TBod(T3DVektor pos, t3dmain* scene, uint8_t kind);

    void Draw(TCanvas& canvas) override;
    void Project() override;
    void DrawHighlighted(TCanvas& canvas) override;

    T3DVektor Pos;
    T2DVektor Screen; // pixels; as of the latest Project
    uint8_t Kind;
};
