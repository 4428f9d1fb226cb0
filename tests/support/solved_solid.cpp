// SPDX-License-Identifier: GPL-3.0-or-later
#include "solved_solid.h"

#include "enabled_kinds.h"
#include "solid_kinds.h"
#include "app/tovmar_file.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"
#include "tutor/random_source.h"
#include "tutor/tutor.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

// Builds constructions on a kind's default solid, from a seed or from named places, and moves them
// to and from files. A Tutor works on the local construction through its address, so the
// construction is returned after the last step. The random source and the choice of task kinds are
// also passed by address, before generateTask, and are declared ahead of the tutor so that they
// outlive it. Solving ends when solveStep returns false, or after 100 steps.
Construction solvedOnSolid(SolidKind kind, uint64_t seed) {
    Construction construction(std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(kind))));
    RandomSource random(seed);
    Tutor tutor(&construction);
    tutor.generator().setRandom(&random);
    if (!tutor.generator().generateTask())
        return construction;
    // Far more steps than any section takes; a solver that runs on would otherwise hang the test.
    for (int step = 0; step < 100 && tutor.solveStep(); ++step) {
    }
    return construction;
}

int edgeNamed(const Solid& solid, const QString& name) {
    // Only a two-character name is also tried reversed, so "BA" finds the edge named "AB".
    for (int e = 0; e < solid.edgeCount(); ++e)
        if (const QString n = edgeName(solid, e); n == name || (n.size() == 2 && n[1] + n.left(1) == name))
            return e;
    qFatal("no edge %s", qPrintable(name));
}

Construction withGivenPoints(const char* kind, const QStringList& places) {
    auto solid = std::make_shared<const Solid>(Solid::make(defaultShape(kind)));
    Construction c(solid);
    for (const QString& name : places) {
        for (int v = 0; v < solid->vertexCount() && name.size() == 1; ++v)
            if (vertexName(*solid, v) == name)
                c.appendGivenPoint({solid->vertex(v), Location::vertex(v)});
        // A one-character name means a vertex and was dealt with above; anything longer must name
        // an edge, or edgeNamed ends the program.
        if (name.size() == 1)
            continue;
        const int e = edgeNamed(*solid, name);
        const auto [u, v] = solid->edgeVertices(e);
        c.appendGivenPoint({(solid->vertex(u) + solid->vertex(v)) * 0.5, Location::edge(e)});
    }
    return c;
}

Construction solvedThroughMidpoints(const char* kind, const QStringList& places) {
    Construction c = withGivenPoints(kind, places);
    Tutor tutor(&c);
    for (int step = 0; step < 100 && tutor.solveStep(); ++step) {
    }
    return c;
}

QSet<QString> pictureNames(const Construction& c) {
    QSet<QString> names;
    for (int v = 0; v < c.solid().vertexCount(); ++v)
        names.insert(vertexName(c.solid(), v));
    // The set keeps a name once, even if several of the lists contain it.
    for (const QStringList& list : {sectionPointNames(c), auxiliaryPointNames(c)})
        for (const QString& name : list)
            names.insert(name);
    return names;
}

Construction generatedOfKind(SolidKind solid, TaskKind kind, uint64_t seed) {
    Construction c(std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(solid))));
    RandomSource random(seed);
    const EnabledKinds choice(kind);
    Tutor tutor(&c);
    tutor.generator().setRandom(&random);
    tutor.generator().setTaskKinds(&choice);
    // A fresh construction on the same solid is returned here, so nothing that a failed attempt
    // left in c reaches the caller.
    if (!tutor.generator().generateTask())
        return Construction(c.sharedSolid());
    return c;
}

void writeConstructionFile(const QString& path, const Construction& construction) {
    QString error;
    // A failed check returns from this function only; the calling test runs on unless it looks for
    // the failure itself.
    QVERIFY2(writeTovmarFile(path, {construction, std::nullopt}, &error), qPrintable(error));
}

QJsonObject readJsonFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Malformed JSON, or a root that is not an object, gives an empty object as well.
    return QJsonDocument::fromJson(file.readAll()).object();
}
