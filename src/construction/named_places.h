// SPDX-License-Identifier: GPL-3.0-or-later
// The points that the words of a step and the construction's record name, by the names the picture shows:
// the section points, the vertices and the auxiliary points, and the lines through them.
#pragma once

#include "construction/construction.h"
#include "geometry/line.h"

#include <QString>
#include <QStringList>
#include <vector>

struct NamedPlace {
    enum class Kind { Given, Section, Vertex, Auxiliary };
    QString name;
    Vector3 position;
    Kind kind;
};

// How near a named place a point is that place.
double samePlaceReach(const Solid& solid);
// The places known after the step: its section points, the vertices, its auxiliary points.
std::vector<NamedPlace> namedPlaces(const Construction& construction, const ConstructionStep& step);
// The names of the places on the line, each place once (by its first name), in the order of the places.
QStringList placesOn(const std::vector<NamedPlace>& places, const Line& line, double reach);
// The name of the place at p, or nothing.
QString placeAt(const std::vector<NamedPlace>& places, Vector3 p, double reach);
bool linesParallel(const Line& one, const Line& other);
// The name of an edge the line runs parallel to, or nothing: the first (as the solid lists them) that holds
// one of the places that is no vertex (the edge of a point the construction works with), else the first.
QString edgeAlong(const Solid& solid, const Line& line, const std::vector<NamedPlace>& places = {});
// Whether p lies in the plane of the given points.
bool inCuttingPlane(const Construction& construction, Vector3 p);
