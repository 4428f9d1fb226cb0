// SPDX-License-Identifier: GPL-3.0-or-later
// What the window calls each of the school's solids: the menu's item, the new-task button and its hint.
#pragma once

#include "geometry/solid_shape.h"

#include <QCoreApplication>
#include <QString>

#include <array>

struct SolidTexts {
    SolidKind kind;
    const char* actionName; // the menu item's object name
    const char* menuText;   // the sources of the translated captions
    const char* newTask;    // the new-task button's caption and the undo step's name
};

// In the order of kSolidKinds, which is the menu's.
inline constexpr std::array<SolidTexts, 6> kSolidTexts{{
    {SolidKind::Cube, "cubeAction", QT_TRANSLATE_NOOP("MainWindow", "Kocka"),
     QT_TRANSLATE_NOOP("MainWindow", "Nová kocka")},
    {SolidKind::Cuboid, "cuboidAction", QT_TRANSLATE_NOOP("MainWindow", "Kváder…"),
     QT_TRANSLATE_NOOP("MainWindow", "Nový kváder")},
    {SolidKind::TriangularPrism, "triangularPrismAction",
     QT_TRANSLATE_NOOP("MainWindow", "Pravidelný trojboký hranol"),
     QT_TRANSLATE_NOOP("MainWindow", "Nový hranol")},
    {SolidKind::HexagonalPrism, "hexagonalPrismAction",
     QT_TRANSLATE_NOOP("MainWindow", "Pravidelný šesťboký hranol"),
     QT_TRANSLATE_NOOP("MainWindow", "Nový hranol")},
    {SolidKind::SquarePyramid, "squarePyramidAction",
     QT_TRANSLATE_NOOP("MainWindow", "Pravidelný štvorboký ihlan"),
     QT_TRANSLATE_NOOP("MainWindow", "Nový ihlan")},
    {SolidKind::Tetrahedron, "tetrahedronAction", QT_TRANSLATE_NOOP("MainWindow", "Pravidelný štvorsten"),
     QT_TRANSLATE_NOOP("MainWindow", "Nový štvorsten")},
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
