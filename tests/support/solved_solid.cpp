// SPDX-License-Identifier: GPL-3.0-or-later
#include "solved_solid.h"

#include "app/tovmar_file.h"
#include "tutor/random_source.h"
#include "tutor/tutor.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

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

void writeConstructionFile(const QString& path, const Construction& construction) {
    QString error;
    QVERIFY2(writeTovmarFile(path, {construction, std::nullopt}, &error), qPrintable(error));
}

QJsonObject readJsonFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
