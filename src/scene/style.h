// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour, width and mark the picture is drawn with: the screen, the export, the printed page and the
// tools' marks all take them from here.
#pragma once

#include <QRgb>

// How one kind of line is stroked.
struct Stroke {
    QRgb colour;
    int width; // pixels
};

// A circle around a point of the picture.
struct Ring {
    QRgb colour;
    int radius; // pixels from the centre to the box's edge
    int width;
};

struct Style {
    QRgb background;
    Stroke constructionLine, edge, sectionSegment;
    Ring givenPoint, sectionPoint;
    // A point a step constructed on its lines that is no section point: in the lines' colour.
    Ring auxiliaryPoint;
    // What the replayed or emphasized ("Poraď") step added: its lines and segments, its points.
    Stroke emphasizedLine;
    Ring emphasizedPoint;
    // A line or segment picked by "Rovnobežka"; a line keeps its own width, a segment this one.
    QRgb highlight;
    int highlightedSegmentWidth;
    // The marker of a picked place: a ring with four diagonal rays from rayFrom to rayTo pixels out.
    Ring marker;
    int markerRayFrom, markerRayTo;
    // The preview of a pick: what only seems to be a place (when asked for), a given point to come, a given
    // point to go (a ring with a cross of arm removedCrossArm).
    Ring skewPlace, newPoint, removedPoint;
    int removedCrossArm;
    // Width of everything drawn without a width of its own; each drawing returns the pen to it.
    int basePenWidth;
    // The school's drawing: a hidden edge (dashed), the finished section's fill (translucent, under the
    // lines), the names of vertices and points (pixel size of their letters, gap between a name and its
    // point).
    Stroke hiddenEdge;
    QRgb sectionFill;
    QRgb vertexName, pointName;
    int nameSize, nameGap;
};

inline constexpr Style kStyle{
    .background = qRgb(255, 255, 255),
    .constructionLine = {qRgb(0, 0, 0), 1},
    .edge = {qRgb(0, 0, 0), 2},
    .sectionSegment = {qRgb(255, 0, 0), 2},
    .givenPoint = {qRgb(0, 0, 255), 4, 2},
    .sectionPoint = {qRgb(255, 0, 0), 3, 2},
    .auxiliaryPoint = {qRgb(0, 0, 0), 3, 1},
    // Orange: apart from the black, red, blue and green already drawn.
    .emphasizedLine = {qRgb(255, 140, 0), 2},
    .emphasizedPoint = {qRgb(255, 140, 0), 4, 2},
    .highlight = qRgb(0, 255, 0),
    .highlightedSegmentWidth = 2,
    .marker = {qRgb(0, 255, 0), 4, 2},
    .markerRayFrom = 3,
    .markerRayTo = 10,
    .skewPlace = {qRgb(128, 128, 128), 7, 2},
    .newPoint = {qRgb(150, 170, 255), 6, 2},
    .removedPoint = {qRgb(220, 0, 0), 7, 2},
    .removedCrossArm = 7,
    .basePenWidth = 1,
    .hiddenEdge = {qRgb(0, 0, 0), 1},
    .sectionFill = qRgba(255, 0, 0, 48),
    .vertexName = qRgb(0, 0, 0),
    .pointName = qRgb(0, 0, 160),
    .nameSize = 13,
    .nameGap = 3,
};
