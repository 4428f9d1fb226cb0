// SPDX-License-Identifier: GPL-3.0-or-later
// Solved tasks on the school's solids and their files, for the tests of files that describe their solid.
#pragma once

#include "construction/construction.h"
#include "geometry/solid_shape.h"
#include "tutor/task_kind.h"

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

// A task the tutor generates on the default solid of the kind (draws from the seed), solved step by step.
Construction solvedOnSolid(SolidKind kind, uint64_t seed);

// The edge of that name, either way round ("AB" or "BA"); a name of no edge ends the test program.
int edgeNamed(const Solid& solid, const QString& name);

// The default solid of the kind (its name in files) with a given point at each named vertex ("A") or at the
// midpoint of each named edge ("AB").
Construction withGivenPoints(const char* kind, const QStringList& places);
// The same task solved step by step.
Construction solvedThroughMidpoints(const char* kind, const QStringList& places);

// The names the picture shows: the vertices', the section points' and the auxiliary points'.
QSet<QString> pictureNames(const Construction& construction);

// A task of the kind that the generator sets on the default solid of the kind from the seed, not solved; no
// given points where it sets none.
Construction generatedOfKind(SolidKind solid, TaskKind kind, uint64_t seed);

// The construction written as a .tovmar file (without a view); a failure fails the running test.
void writeConstructionFile(const QString& path, const Construction& construction);

// The file's JSON root; empty when it cannot be read.
QJsonObject readJsonFile(const QString& path);
