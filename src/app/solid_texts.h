// SPDX-License-Identifier: GPL-3.0-or-later
// What the window calls each of the school's solids: the menu's item, the new-task button and its hint.
#pragma once

#include "geometry/solid_shape.h"

#include <QString>

#include <array>

struct SolidTexts {
    SolidKind kind;
    const char* actionName; // the menu item's object name
    const char* menuText;   // UTF-8, as are the others
    const char* newTask;    // the new-task button's caption and the undo step's name
};

// In the order of kSolidKinds, which is the menu's.
inline constexpr std::array<SolidTexts, 6> kSolidTexts{{
    {SolidKind::Cube, "cubeAction", "Kocka", "Nová kocka"},
    {SolidKind::Cuboid, "cuboidAction", "Kváder…", "Nový kváder"},
    {SolidKind::TriangularPrism, "triangularPrismAction", "Pravidelný trojboký hranol", "Nový hranol"},
    {SolidKind::HexagonalPrism, "hexagonalPrismAction", "Pravidelný šesťboký hranol", "Nový hranol"},
    {SolidKind::SquarePyramid, "squarePyramidAction", "Pravidelný štvorboký ihlan", "Nový ihlan"},
    {SolidKind::Tetrahedron, "tetrahedronAction", "Pravidelný štvorsten", "Nový štvorsten"},
}};

constexpr bool solidTextsFollowKinds() {
    for (size_t i = 0; i < kSolidTexts.size(); ++i)
        if (kSolidTexts[i].kind != kSolidKinds[i].kind)
            return false;
    return kSolidTexts.size() == kSolidKinds.size();
}
static_assert(solidTextsFollowKinds());

constexpr const SolidTexts& solidTexts(SolidKind kind) {
    for (const SolidTexts& texts : kSolidTexts)
        if (texts.kind == kind)
            return texts;
    return kSolidTexts[0];
}
