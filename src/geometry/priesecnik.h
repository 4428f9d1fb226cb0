// Clickable places: the crossing of two drawn lines, or a point of the scene.
#pragma once

#include "scene/vektor.h"

class TPriamka;
class TBod;

class TPriesecnik {
public:
    // Builds the crossing of the two drawn pieces; InImage tells whether it exists.
    TPriesecnik(TPriamka* line1, TPriamka* line2);
    virtual ~TPriesecnik() = default;
    TPriesecnik(const TPriesecnik&) = delete;
    TPriesecnik& operator=(const TPriesecnik&) = delete;

    // The space point of the place; sets InSpace: true when it is a real common point of the lines.
    virtual T3DVektor GetPoint3D();

    T2DVektor Screen;   // pixels
    bool InSpace = false;
    bool InImage = false;
    TPriamka* Line1 = nullptr; // not owned
    TPriamka* Line2 = nullptr;

protected:
    TPriesecnik() = default;
};

class TAkozePriesecnik : public TPriesecnik {
public:
    explicit TAkozePriesecnik(TBod& point);
    T3DVektor GetPoint3D() override;

    T3DVektor Pos;
};
