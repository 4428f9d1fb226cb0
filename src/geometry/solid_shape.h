// SPDX-License-Identifier: GPL-3.0-or-later
// The school's solids by kind and dimensions: what the menu, the command line and a file choose from.
#pragma once

#include <QStringView>

#include <array>
#include <optional>

enum class SolidKind { Cube, Cuboid, TriangularPrism, HexagonalPrism, SquarePyramid, Tetrahedron };

struct SolidKindInfo {
    SolidKind kind;
    const char* name; // on the command line and in a file
    int dimensionCount;
    std::array<double, 3> defaultDimensions; // sized so that each fills the picture about as the cube does
};

// The cube first: the default.
inline constexpr std::array<SolidKindInfo, 6> kSolidKinds{{
    {SolidKind::Cube, "kocka", 1, {20, 0, 0}},
    {SolidKind::Cuboid, "kvader", 3, {24, 16, 12}},
    {SolidKind::TriangularPrism, "hranol3", 2, {22, 20, 0}},
    {SolidKind::HexagonalPrism, "hranol6", 2, {11, 20, 0}},
    {SolidKind::SquarePyramid, "ihlan", 2, {20, 20, 0}},
    {SolidKind::Tetrahedron, "stvorsten", 1, {24, 0, 0}},
}};

// Dimensions outside these bounds are no school solid's (and would not fit the picture).
inline constexpr double kSmallestDimension = 1;
inline constexpr double kLargestDimension = 100;

constexpr const SolidKindInfo& solidKindInfo(SolidKind kind) {
    for (const SolidKindInfo& info : kSolidKinds)
        if (info.kind == kind)
            return info;
    return kSolidKinds[0];
}

std::optional<SolidKind> solidKindNamed(QStringView name);

// A kind with its dimensions: |AB|, |BC|, |AE| of a cuboid; the base edge and the height of a prism or a
// pyramid; the edge of a cube or a tetrahedron. Unused dimensions are 0.
struct SolidShape {
    SolidKind kind = SolidKind::Cube;
    std::array<double, 3> dimensions = solidKindInfo(SolidKind::Cube).defaultDimensions;

    static SolidShape defaultOf(SolidKind kind) { return {kind, solidKindInfo(kind).defaultDimensions}; }
    // Whether the used dimensions lie within the bounds and the unused ones are 0.
    bool valid() const;
    friend bool operator==(const SolidShape&, const SolidShape&) = default;
};
