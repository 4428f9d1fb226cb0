// SPDX-License-Identifier: GPL-3.0-or-later
// Files of a solid of their own ("vlastne") that open: given points stated by their position alone (in any
// file of version 2), names saved and read again, the README's example and the example files for teachers
// opened and solved whole.
#include "test_main.h"
#include "custom_solid_files.h"
#include "metatypes.h"
#include "section_oracle.h"
#include "solved_solid.h"
#include "window_fixture.h"

#include "app/tovmar_file.h"
#include "construction/solid_json.h"
#include "geometry/school_names.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
std::optional<TovmarDocument> readFromBytes(const QByteArray& bytes, QString* error) {
    return readTovmarBytes(bytes, error);
}
} // namespace

class tst_CustomSolidFiles : public QObject {
    Q_OBJECT
  private slots:
    void givenByPosition_data();
    void givenByPosition();
    void savedAndOpenedAgain();
    void readmeExampleSolved();
    void openedInTheWindow();
    void examplesSolvedWhole_data();
    void examplesSolvedWhole();
};

void tst_CustomSolidFiles::givenByPosition_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QJsonObject>("solid");
    QTest::addColumn<QList<Vector3>>("positions");
    QTest::addColumn<QString>("locations"); // "" when refused
    QTest::addColumn<QString>("reason");
    const QJsonObject cube = customSolidJson(Solid::make(SolidShape{}));
    const QJsonObject pyramid = solidToJson(Solid::make(SolidShape::defaultOf(*solidKindNamed(u"ihlan"))));
    // The cube's vertex v lies at the bits of v (x, y, z) times 20, less 10: vertex 3 at (10, 10, -10); its
    // edges are numbered by their ends: 3 is 1-3, 6 is 2-6, 7 is 3-7, 11 is 6-7. The pyramid's base ABCD lies
    // at x = 10, its apex V (vertex 4) at (-10, 0, 0); its edge 1 is AD, 7 is DV.
    QTest::newRow("a vertex, midpoints, a third")
        << 2 << cube << QList<Vector3>{{10, 10, -10}, {10, 0, -10}, {-10, 10, 10.0 / 3}}
        << "vertex 3, edge 3, edge 6"
        << "";
    QTest::newRow("beside a vertex, as entry makes it the vertex")
        << 2 << cube << QList<Vector3>{{9.8, 10, -10}, {10, 0, -10}, {0, 10, 10}}
        << "vertex 3, edge 3, edge 11"
        << "";
    QTest::newRow("off the edge by rounding")
        << 2 << cube << QList<Vector3>{{10, 10.0004, 0}, {10, 0, -10}, {0, 10, 10}}
        << "edge 7, edge 3, edge 11"
        << "";
    QTest::newRow("on a school's solid")
        << 2 << pyramid << QList<Vector3>{{10, 10, 0}, {0, 5, 5}, {-10, 0, 0}} << "edge 1, edge 7, vertex 4"
        << "";
    QTest::newRow("inside a face") << 2 << cube << QList<Vector3>{{10, 0, 0}, {10, 0, -10}, {0, 10, 10}} << ""
                                   << "zadaný bod 1 nie je vo vrchole ani na hrane telesa";
    QTest::newRow("outside the solid")
        << 2 << cube << QList<Vector3>{{10, 0, -10}, {30, 30, 30}, {0, 10, 10}} << ""
        << "zadaný bod 2 nie je vo vrchole ani na hrane telesa";
    QTest::newRow("a version 1 file keeps its locations")
        << 1 << cube << QList<Vector3>{{10, 10, -10}, {10, 0, -10}, {0, 10, 10}} << ""
        << "chýba údaj „sectionPoints[0].location“";
}

// A given point stated by its position alone is put on its vertex or edge, where the entry of points would
// put it; one on neither is refused.
void tst_CustomSolidFiles::givenByPosition() {
    QFETCH(int, version);
    QFETCH(QJsonObject, solid);
    QFETCH(QList<Vector3>, positions);
    QFETCH(QString, locations);
    QList<QJsonObject> given;
    for (Vector3 p : positions)
        given.append(QJsonObject{{"position", jsonPoint(p)}});
    QString error;
    const std::optional<TovmarDocument> document = readFromBytes(taskFile(solid, given, version), &error);
    if (locations.isEmpty()) {
        QVERIFY(!document);
        QTEST(error, "reason");
        return;
    }
    QVERIFY2(document, qPrintable(error));
    const Construction& c = document->construction;
    QStringList found;
    for (int i = 0; i < 3; ++i) {
        const SectionPoint& p = c.sectionPoint(i);
        found << QStringLiteral("%1 %2").arg(p.location.isVertex() ? "vertex" : "edge").arg(p.location.index);
        const Solid& s = c.solid();
        const auto ends = p.location.isVertex() ? std::array<int, 2>{p.location.index, p.location.index}
                                                : s.edgeVertices(p.location.index);
        // Exactly on it: at the vertex, or on the edge's segment.
        QVERIFY(Segment(s.vertex(ends[0]), s.vertex(ends[1])).distanceTo(p.position) < 1e-12);
    }
    QCOMPARE(found.join(QStringLiteral(", ")), locations);
}

// A file's own solid is saved with its names and opened again the same, its task and solution too.
void tst_CustomSolidFiles::savedAndOpenedAgain() {
    QJsonObject root = readJsonFile(QStringLiteral(TOVMAR_DATA_DIR "/examples/osemsten.tovmar"));
    QJsonObject octahedron = root["solid"].toObject();
    octahedron["names"] = QJsonArray{"K", "P", "A", "B", "C1", "C2"};
    root["solid"] = octahedron;
    QString error;
    std::optional<TovmarDocument> document = readFromBytes(QJsonDocument(root).toJson(), &error);
    QVERIFY2(document, qPrintable(error));
    Construction construction = document->construction;
    QCOMPARE(vertexName(construction.solid(), 4), QStringLiteral("C1"));
    QVERIFY(construction.solidKind() == customSolidKind());
    // The vertices take K and P: the given points are X, Y, Z, the next section point the first free letter.
    QCOMPARE(sectionPointName(construction.solid(), 0), QStringLiteral("X"));
    QCOMPARE(sectionPointName(construction.solid(), 3), QStringLiteral("D"));
    Tutor solver(&construction);
    while (solver.solveStep()) {
    }
    QVERIFY(solver.sectionComplete());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlastne.tovmar"));
    QVERIFY2(writeTovmarFile(path, {construction, std::nullopt}, &error), qPrintable(error));
    const std::optional<TovmarDocument> again = readTovmarFile(path, &error);
    QVERIFY2(again, qPrintable(error));
    QVERIFY(again->construction == construction);
}

// The smallest file that the README shows a teacher opens and is solved whole.
void tst_CustomSolidFiles::readmeExampleSolved() {
    QFile readme(QStringLiteral(TOVMAR_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("```json\n"));
    const qsizetype end = text.indexOf(QStringLiteral("```"), start + 7);
    QVERIFY(start >= 0 && end > start);
    QString error;
    const std::optional<TovmarDocument> document =
        readFromBytes(text.mid(start + 8, end - start - 8).toUtf8(), &error);
    QVERIFY2(document, qPrintable(error));
    CubeFixture f(document->construction.sharedSolid(), 621, 469);
    f.construction = document->construction;
    QCOMPARE(sectionPointName(f.construction.solid(), 0), QStringLiteral("K"));
    const QString fault = solveAndCheck(f);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Opened in the window: no item of "Teleso" is checked, the new-task button speaks of a solid and starts the
// next task on the file's solid.
void tst_CustomSolidFiles::openedInTheWindow() {
    WindowFixture w;
    QVERIFY(w.form->openFile(QStringLiteral(TOVMAR_DATA_DIR "/examples/rovnobeznosten.tovmar")));
    const std::shared_ptr<const Solid> solid = w.form->document().construction().sharedSolid();
    QCOMPARE(solid->vertexCount(), 8);
    for (SolidKind kind : solidKinds())
        QVERIFY(!w.control<QAction>(qPrintable(QStringLiteral("solid_%1").arg(QLatin1String(kind->name))))
                     ->isChecked());
    auto* button = w.control<QToolButton>("newCubeButton");
    QCOMPARE(button->text(), QStringLiteral("Nové teleso"));
    QCOMPARE(button->toolTip(), QStringLiteral("Zmazať všetko okrem telesa (Ctrl+N)"));
    w.clickButton("newCubeButton");
    QCOMPARE(w.form->document().construction().sharedSolid(), solid);
    QCOMPARE(w.form->document().undoStack()->undoText(), QStringLiteral("Nové teleso"));
}

void tst_CustomSolidFiles::examplesSolvedWhole_data() {
    QTest::addColumn<QString>("path");
    const QDir examples(QStringLiteral(TOVMAR_DATA_DIR "/examples"));
    const QStringList files = examples.entryList({QStringLiteral("*.tovmar")});
    QVERIFY(files.size() >= 3);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << examples.filePath(file);
}

// Each example for teachers opens and "Urob celý" draws its section exactly.
void tst_CustomSolidFiles::examplesSolvedWhole() {
    QFETCH(QString, path);
    QString error;
    const std::optional<TovmarDocument> document = readTovmarFile(path, &error);
    QVERIFY2(document, qPrintable(error));
    QVERIFY(document->construction.solidKind() == customSolidKind());
    QCOMPARE(document->construction.givenCount(), 3);
    CubeFixture f(document->construction.sharedSolid(), 621, 469);
    f.construction = document->construction;
    const QString fault = solveAndCheck(f);
    QVERIFY2(fault.isEmpty(), qPrintable(taskText(*f.tutor) + QStringLiteral(": ") + fault));
}

TOVMAR_TEST_MAIN(tst_CustomSolidFiles)
#include "tst_custom_solid_files.moc"
