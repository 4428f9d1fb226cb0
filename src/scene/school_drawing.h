// SPDX-License-Identifier: GPL-3.0-or-later
// What the school's drawing adds to the drawn objects in one view: hidden edges and the sides in hidden faces
// dashed, the finished section filled, and the names of vertices and points placed beside them.
#pragma once

#include "geometry/projection.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class Construction;
class DrawnObjects;

// The three switches of the "Zobrazenie" menu; all off draws the plain wireframe.
struct DrawingOptions {
    bool names = true;
    bool dashedHidden = true;
    bool filledSection = true;
    friend bool operator==(const DrawingOptions&, const DrawingOptions&) = default;
};

struct Annotations {
    std::vector<bool> dashed; // per drawn line
    QPolygonF fill;           // the section in the picture; empty when not filled
    struct Name {
        QString text;
        QRectF box;   // picture pixels
        bool ofPoint; // a given or section point's, not a vertex's
    };
    std::vector<Name> names;
};

// textBox: the box a name's text covers, from (0, 0); gap: pixels between a point and its name's box;
// markRadius: how far a point's mark reaches, which a name keeps clear of.
Annotations annotate(const Construction& construction, const DrawnObjects& objects,
                     const Projection& projection, const DrawingOptions& options, bool sectionComplete,
                     const std::function<QRectF(const QString&)>& textBox, int gap, int markRadius);
