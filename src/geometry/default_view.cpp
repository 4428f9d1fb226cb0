// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/default_view.h"

#include "geometry/school_names.h"
#include "geometry/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// The program's original view: x straight down, y to the left and slightly up, z to the right and up.
constexpr Vector2 kTurnedX{0, 7.28286};
constexpr Vector2 kTurnedY{-8, -3};
constexpr Vector2 kTurnedZ{4.8, -5};

// The school's: x down (the solids stand on their base at the largest x), -y to the right along the front
// edge, z into the depth at 45° and halved. The length of a unit makes the cube's image as tall as in the
// turned view.
constexpr double kSchoolUnit = 11.26;
constexpr double kDepthShortening = 0.5;

// The turns tried for a clear image: steps of half a degree up to a quarter turn either way.
constexpr double kTurnStep = std::numbers::pi / 360;
constexpr int kTurnSteps = 180;
// A view that must be turned is turned on until its image is this much clearer than the least: turned only
// as far as the least, a regular pentagonal prism's E stays 6 pixels off AF, less where a worksheet draws
// the solid smaller.
constexpr double kTurnedClearanceMargin = 1.5;

// The axes turned about the space x axis by angle, as View::turnAbout turns the picture.
Projection turnedAboutVertical(Projection axes, double angle) {
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    const Vector2 y = axes.axisY * c + axes.axisZ * s;
    const Vector2 z = axes.axisZ * c + axes.axisY * -s;
    axes.axisY = y;
    axes.axisZ = z;
    return axes;
}

} // namespace

Projection kindAxes(ViewKind kind, double scale) {
    Projection axes;
    switch (kind) {
    case ViewKind::Turned:
        axes.axisX = kTurnedX;
        axes.axisY = kTurnedY;
        axes.axisZ = kTurnedZ;
        break;
    case ViewKind::School: {
        const double depth = kSchoolUnit * kDepthShortening * std::sqrt(0.5);
        axes.axisX = {0, kSchoolUnit};
        axes.axisY = {-kSchoolUnit, 0};
        axes.axisZ = {depth, -depth};
        break;
    }
    }
    axes.axisX = axes.axisX * scale;
    axes.axisY = axes.axisY * scale;
    axes.axisZ = axes.axisZ * scale;
    return axes;
}

namespace {
int vertexNamed(const Solid& solid, QStringView name) {
    for (int v = 0; v < solid.vertexCount(); ++v)
        if (vertexName(solid, v) == name)
            return v;
    return -1;
}

// The turn about the vertical that brings A→B along -y (to the right in the school's view).
double frontTurn(const Solid& solid) {
    const int a = vertexNamed(solid, u"A");
    const int b = vertexNamed(solid, u"B");
    if (a < 0 || b < 0)
        return 0;
    const Vector3 d = solid.vertex(b) - solid.vertex(a);
    if (d.y == 0 && d.z == 0)
        return 0;
    // A turn by t takes (y, z) to (y cos t - z sin t, y sin t + z cos t); -y has the angle π.
    return std::remainder(std::numbers::pi - std::atan2(d.z, d.y), 2 * std::numbers::pi);
}

} // namespace

const char* viewKindName(ViewKind kind) {
    return kind == ViewKind::School ? "school" : "turned";
}

std::optional<ViewKind> viewKindNamed(QStringView name) {
    for (ViewKind kind : {ViewKind::School, ViewKind::Turned})
        if (name == QLatin1String(viewKindName(kind)))
            return kind;
    return std::nullopt;
}

Projection defaultAxes(ViewKind kind, const Solid& solid, double scale) {
    Projection axes = kindAxes(kind, scale);
    if (kind == ViewKind::School)
        axes = turnedAboutVertical(axes, frontTurn(solid));
    if (imageClearance(solid, axes).clear())
        return axes;
    Projection clearest = axes;
    double least = std::numeric_limits<double>::infinity();
    for (double margin : {kTurnedClearanceMargin, 1.0})
        for (int step = 1; step <= kTurnSteps; ++step)
            for (int sign : {1, -1}) {
                const Projection turned = turnedAboutVertical(axes, sign * step * kTurnStep);
                const ImageClearance clearance = imageClearance(solid, turned);
                if (clearance.clearBy(margin))
                    return turned;
                if (clearance.shortfall() < least) {
                    least = clearance.shortfall();
                    clearest = turned;
                }
            }
    return clearest;
}
