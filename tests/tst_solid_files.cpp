// SPDX-License-Identifier: GPL-3.0-or-later
// Files that name and describe their solid, through the real window: a solved task on each school solid
// comes back equal and drawn alike, version 1 files are the cube's, and every reason a file's solid is
// refused for leaves the work on screen as it was.
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "json_edit.h"
#include "solved_solid.h"
#include "test_files.h"
#include "window_fixture.h"

#include "app/tovmar_file.h"
#include "construction/solid_json.h"
#include "tutor/construction_check.h"
#include "tutor/tutor.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>

namespace {
using SolidFileEdit = std::function<QJsonObject(const QJsonObject&)>;

// The path is split at "/", so "solid/dimensions/1" leads to the second dimension. The lambda
// holds path and value by copy, because it runs later, in refused(), when the row's temporaries
// are gone. Rows that pass a null QJsonValue() expect the "chýba" reasons.
SolidFileEdit replaceAt(const QString& path, const QJsonValue& value) {
    return [path, value](const QJsonObject& root) { return edited(root, path.split('/'), value).toObject(); };
}

// Every vertex of the file's solid moved by the same offset: still a convex solid, only not where the name
// and dimensions put it.
QJsonObject movedSolid(const QJsonObject& root, Vector3 offset) {
    QJsonObject solid = root["solid"].toObject();
    QJsonArray vertices;
    for (const QJsonValue& v : solid["vertices"].toArray()) {
        const QJsonArray p = v.toArray();
        vertices.append(
            QJsonArray{p[0].toDouble() + offset.x, p[1].toDouble() + offset.y, p[2].toDouble() + offset.z});
    }
    // Qt's JSON objects and arrays are values: toObject() and toArray() gave copies, so the new
    // vertices reach the result only by being put back, first into solid and then into moved. The
    // faces, name and dimensions stay as they were.
    solid["vertices"] = vertices;
    QJsonObject moved = root;
    moved["solid"] = solid;
    return moved;
}

// Returns a copy. A caller that changes it must write it back with edited(), as the rows below do.
QJsonArray arrayAt(const QJsonObject& root, const char* key) {
    return root["solid"].toObject()[QLatin1String(key)].toArray();
}

void writeJson(const QString& path, const QJsonObject& root) {
    writeFile(path, QJsonDocument(root).toJson());
}
} // namespace

// Lets QTest carry the function type in a data column and QFETCH take it out. The macro has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SolidFileEdit)

class tst_SolidFiles : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs the slots in this order and calls a slot with the suffix _data before its
    // namesake, which then runs once for each row.
    void roundTrip_data();
    void roundTrip();
    void versionOneIsTheCube();
    void taskFileKeepsItsSolid();
    void vertexTolerance_data();
    void vertexTolerance();
    void refused_data();
    void refused();
};

void tst_SolidFiles::roundTrip_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<int>("seed");
    // Two rows for each kind, named for example "hranol6, seed 2". A new entry in solidKinds() is
    // covered without a change here.
    for (SolidKind solidKind : solidKinds())
        for (int seed : {1, 2})
            QTest::addRow("%s, seed %d", solidKind->name, seed) << solidKind << seed;
}

// Written by writeTovmarFile, opened in one window, turned, saved by it and opened in another: the same
// construction (solid included) and the same picture each time.
void tst_SolidFiles::roundTrip() {
    QFETCH(SolidKind, kind);
    QFETCH(int, seed);
    const Construction original = solvedOnSolid(kind, uint64_t(seed));
    // Tutor takes a pointer to a construction it may change, so it gets a copy. The original stays
    // const as the measure for all comparisons below.
    Construction solved = original;
    QVERIFY(Tutor(&solved).sectionComplete());

    WindowFixture w;
    const QString first = w.dir.filePath(QStringLiteral("first.tovmar"));
    writeConstructionFile(first, original);
    const QJsonObject root = readJsonFile(first);
    // The file and the construction inside it carry separate version numbers, 3 and 2 here. A
    // change of either format shows up at its own line.
    QCOMPARE(root["version"].toInt(), 3);
    QCOMPARE(root["construction"].toObject()["version"].toInt(), 2);
    const QJsonObject solid = root["solid"].toObject();
    QCOMPARE(solid["name"].toString(), QLatin1String(kind->name));
    QCOMPARE(solid["dimensions"].toArray().size(), kind->dimensionCount);
    QCOMPARE(solid["vertices"].toArray().size(), original.solid().vertexCount());
    QCOMPARE(solid["faces"].toArray().size(), original.solid().faceCount());

    QString error;
    // Read first without a window, so that a failure of the reader shows with its own reason
    // before the window is involved.
    const std::optional<TovmarDocument> read = readTovmarFile(first, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(read->construction == original);
    QCOMPARE(read->construction.solid().shape(), original.solid().shape());

    // copy() makes a deep copy, so later drawing in the widget cannot alter the picture kept for
    // the comparison.
    const QImage cubeBefore = w.picture()->image().copy();
    QVERIFY(w.form->openFile(first));
    QVERIFY(w.form->document().construction() == original);
    QVERIFY(w.picture()->image() != cubeBefore); // the solid and its section are drawn, not the empty cube
    // The view is turned and zoomed away from the one the file was opened with. Otherwise a saved
    // file that lost its view could still pass. redraw() follows so that the picture compared at
    // the end shows this view.
    w.form->scene()->view().rotateAxes(0, 1, 0.3);
    w.form->scene()->view().zoomStep(1);
    w.form->scene()->redraw();
    const QString second = w.dir.filePath(QStringLiteral("second.tovmar"));
    QVERIFY(w.form->files().saveFile(second));

    // The second file is opened in another window, so what that window shows has to come from the
    // file and cannot be left over from the first window.
    WindowFixture other(QByteArray(), true, 99);
    QVERIFY(other.form->openFile(second));
    QCOMPARE(other.errors, QStringList());
    QVERIFY(other.form->document().construction() == original);
    QCOMPARE(other.form->scene()->view().viewState(), w.form->scene()->view().viewState());
    // QImage equality covers the size as well as the pixels, so both windows must have pictures of
    // the same size.
    QCOMPARE(other.picture()->image(), w.picture()->image());
}

// A file written before files named their solid holds a construction on the program's cube.
void tst_SolidFiles::versionOneIsTheCube() {
    WindowFixture w;
    const Construction original = solvedOnSolid(kindNamed("kocka"), 3);
    const QString path = w.dir.filePath(QStringLiteral("old.tovmar"));
    writeConstructionFile(path, original);
    QJsonObject root = readJsonFile(path);
    // An old file is imitated by taking away the solid and lowering the outer version. The
    // construction part stays as the present writer wrote it, with its own version number.
    root.remove("solid");
    root["version"] = 1;
    writeJson(path, root);

    QVERIFY(w.form->openFile(path));
    QCOMPARE(w.errors, QStringList());
    QVERIFY(w.form->document().construction() == original);
    // A default SolidShape stands for the cube, so this compares with the solid the program builds
    // itself.
    QVERIFY(w.form->document().construction().solid() == Solid::make(SolidShape{}));

    // The same file holding a prism's construction is measured against the cube and refused.
    const QString prismPath = w.dir.filePath(QStringLiteral("old-prism.tovmar"));
    writeConstructionFile(prismPath, solvedOnSolid(kindNamed("hranol6"), 3));
    QJsonObject prismRoot = readJsonFile(prismPath);
    prismRoot.remove("solid");
    prismRoot["version"] = 1;
    writeJson(prismPath, prismRoot);
    QVERIFY(!w.form->openFile(prismPath));
    // The failed opening must not touch the cube's construction opened above.
    QVERIFY(w.form->document().construction() == original);
}

// "Uložiť len zadanie" of a task on a prism gives a task on that prism.
void tst_SolidFiles::taskFileKeepsItsSolid() {
    WindowFixture w;
    const Construction original = solvedOnSolid(kindNamed("hranol3"), 4);
    const QString path = w.dir.filePath(QStringLiteral("solved.tovmar"));
    writeConstructionFile(path, original);
    QVERIFY(w.form->openFile(path));
    const QString taskPath = w.dir.filePath(QStringLiteral("task.tovmar"));
    QVERIFY(w.form->files().saveTaskFile(taskPath));

    WindowFixture other;
    QVERIFY(other.form->openFile(taskPath));
    QCOMPARE(other.errors, QStringList());
    const Construction& task = other.form->document().construction();
    QVERIFY(task.solid() == original.solid());
    QCOMPARE(task.givenCount(), 3);
    // With three given points and three points in all, the task holds what was given and nothing
    // of the solution. The loop then checks that these are the first three points of the original,
    // in the same order.
    QCOMPARE(task.sectionPointCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(task.sectionPoint(i), original.sectionPoint(i));
}

void tst_SolidFiles::vertexTolerance_data() {
    QTest::addColumn<double>("offset"); // in units of the hexagonal prism's size
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the last digits") << 1e-12 << true;
    // The test multiplies the offset by size(). For a size of 20 this gives 0.5e-3 / 20 * 20 =
    // 0.0005, and 0.002 in the next row, so the two rows enclose the limit from both sides.
    QTest::newRow("half the tolerance") << 0.5e-3 / 20 << true;
    QTest::newRow("twice the tolerance") << 2e-3 / 20 << false;
    QTest::newRow("a whole unit") << 1.0 / 20 << false;
}

// The file's vertices may differ from the program's by rounding; the construction is then on the program's
// own solid, not on the file's numbers.
void tst_SolidFiles::vertexTolerance() {
    QFETCH(double, offset);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const Construction original = solvedOnSolid(kindNamed("hranol6"), 5);
    const QString path = dir.filePath(QStringLiteral("moved.tovmar"));
    writeConstructionFile(path, original);
    const double shift = offset * original.solid().size();
    // All three coordinates move by the same amount, so the distance is about 1.73 times the
    // shift. A shift of 0.0005 moves a vertex by about 0.00087, which is below 0.001 whether
    // measured by coordinate or by distance.
    writeJson(path, movedSolid(readJsonFile(path), {shift, -shift, shift}));

    QString error;
    const std::optional<TovmarDocument> read = readTovmarFile(path, &error);
    // This must come before read is dereferenced: QCOMPARE leaves the test when it fails, so an
    // empty optional is not used below.
    QCOMPARE(bool(read), accepted);
    if (accepted)
        QVERIFY(read->construction == original);
    else
        QCOMPARE(error, QStringLiteral("vrchol 0 nezodpovedá názvu a rozmerom telesa"));
}

void tst_SolidFiles::refused_data() {
    QTest::addColumn<SolidFileEdit>("edit");
    // The reason is only the tail of the message. refused() sets it into the window's whole
    // sentence behind the file's name.
    QTest::addColumn<QString>("reason");
    // Edits of a solved task on the hexagonal prism (12 vertices, 8 faces, dimensions 11 and 20).
    QTest::newRow("no solid") << replaceAt("solid", QJsonValue()) << "chýba teleso";
    QTest::newRow("solid is a number") << replaceAt("solid", 5) << "údaj „solid“ má nesprávnu hodnotu";
    QTest::newRow("no name") << replaceAt("solid/name", QJsonValue()) << "chýba údaj „solid.name“";
    QTest::newRow("name is a number")
        << replaceAt("solid/name", 6) << "údaj „solid.name“ má nesprávnu hodnotu";
    QTest::newRow("unknown name") << replaceAt("solid/name", "dvanaststen") << "neznáme teleso „dvanaststen“";
    // A name of 1000 characters is cut to its first 40 and an ellipsis, which keeps the message
    // short.
    QTest::newRow("a long unknown name")
        << replaceAt("solid/name", QString(1000, 'x')) << "neznáme teleso „" + QString(40, 'x') + "…“";
    // The name is known, so the count is measured against it: a cuboid needs three lengths and the
    // prism's file has two, 11 and 20.
    QTest::newRow("name of a solid with more dimensions")
        << replaceAt("solid/name", "kvader") << "počet rozmerov telesa je 2, má byť 3";
    QTest::newRow("no dimensions") << replaceAt("solid/dimensions", QJsonValue())
                                   << "chýba údaj „solid.dimensions“";
    QTest::newRow("dimensions a number")
        << replaceAt("solid/dimensions", 11) << "údaj „solid.dimensions“ má nesprávnu hodnotu";
    QTest::newRow("a dimension as text")
        << replaceAt("solid/dimensions/1", "20") << "údaj „solid.dimensions[1]“ má nesprávnu hodnotu";
    // The vertices do not match a dimension of 250 either. Expecting the range as the reason fixes
    // that the range is checked before the vertices are compared.
    QTest::newRow("a dimension too large")
        << replaceAt("solid/dimensions/1", 250) << "rozmer telesa 250 nie je od 1 do 100";
    QTest::newRow("a negative dimension")
        << replaceAt("solid/dimensions/0", -11) << "rozmer telesa -11 nie je od 1 do 100";
    QTest::newRow("a dimension of 0")
        << replaceAt("solid/dimensions/0", 0) << "rozmer telesa 0 nie je od 1 do 100";
    QTest::newRow("no vertices") << replaceAt("solid/vertices", QJsonValue())
                                 << "chýba údaj „solid.vertices“";
    // The lambda is wrapped in SolidFileEdit because QTest demands the column's exact type. Faces
    // still name the removed vertex 11, so the expected reason also shows that the count is
    // checked before the faces.
    QTest::newRow("a vertex missing") << SolidFileEdit([](const QJsonObject& root) {
        QJsonArray vertices = arrayAt(root, "vertices");
        vertices.removeLast();
        return edited(root, {"solid", "vertices"}, vertices).toObject();
    }) << "počet vrcholov telesa je 11, má byť 12";
    QTest::newRow("a vertex of two coordinates")
        << replaceAt("solid/vertices/4", QJsonArray{1, 2}) << "údaj „solid.vertices[4]“ má nesprávnu hodnotu";
    QTest::newRow("a coordinate as text")
        << replaceAt("solid/vertices/4/2", "1") << "údaj „solid.vertices[4]“ má nesprávnu hodnotu";
    // 1e300 is a valid number in JSON, but its square overflows a double. It has to be refused as
    // a value, before any geometry is computed with it.
    QTest::newRow("a coordinate far away")
        << replaceAt("solid/vertices/4/2", 1e300) << "údaj „solid.vertices[4]“ má nesprávnu hodnotu";
    QTest::newRow("no faces") << replaceAt("solid/faces", QJsonValue()) << "chýba údaj „solid.faces“";
    QTest::newRow("a face more") << SolidFileEdit([](const QJsonObject& root) {
        QJsonArray faces = arrayAt(root, "faces");
        faces.append(faces[1]);
        return edited(root, {"solid", "faces"}, faces).toObject();
    }) << "počet stien telesa je 9, má byť 8";
    QTest::newRow("a face as a number")
        << replaceAt("solid/faces/3", 3) << "údaj „solid.faces[3]“ má nesprávnu hodnotu";
    // Thirteen indices on a solid of 12 vertices: each index is in range, and the length alone
    // makes the face wrong.
    QTest::newRow("a face longer than the vertices")
        << replaceAt("solid/faces/3", QJsonArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0})
        << "údaj „solid.faces[3]“ má nesprávnu hodnotu";
    QTest::newRow("an index not whole")
        << replaceAt("solid/faces/2/1", 1.5) << "údaj „solid.faces[2][1]“ má nesprávnu hodnotu";
    // Valid indices run from 0 to 11, so 12 is the first one beyond. Whole numbers out of range
    // are named in the reason, while 1.5 above is refused as a value.
    QTest::newRow("an index beyond the vertices")
        << replaceAt("solid/faces/2/1", 12) << "stena 2 obsahuje vrchol 12, ktorý teleso nemá";
    QTest::newRow("a negative index")
        << replaceAt("solid/faces/2/1", -1) << "stena 2 obsahuje vrchol -1, ktorý teleso nemá";
    QTest::newRow("a face of two vertices")
        << replaceAt("solid/faces/2", QJsonArray{1, 2}) << "stena 2 má menej ako 3 vrcholy";
    // Reversing keeps the same vertices and the same plane, so only the direction seen from
    // outside is wrong. The index k is signed, which lets the loop end after 0.
    QTest::newRow("a face turned clockwise") << SolidFileEdit([](const QJsonObject& root) {
        const QJsonArray face = arrayAt(root, "faces")[1].toArray();
        QJsonArray reversed;
        for (qsizetype k = face.size() - 1; k >= 0; --k)
            reversed.append(face[k]);
        return edited(root, {"solid", "faces", "1"}, reversed).toObject();
    }) << "stena 1 ide zvonka v smere hodinových ručičiek";
    // Vertex 6 no longer matches the named prism either, so this row also fixes that flatness is
    // checked before the comparison with the name.
    QTest::newRow("a vertex pulled out of its faces")
        << replaceAt("solid/vertices/6/0", -30) << "stena 7 neleží v rovine"; // the top: the sides hold the
                                                                              // vertex's upward path
    QTest::newRow("the whole solid moved") << SolidFileEdit([](const QJsonObject& root) {
        return movedSolid(root, {0, 3, 0});
    }) << "vrchol 0 nezodpovedá názvu a rozmerom telesa";
    QTest::newRow("dimensions of another prism")
        << replaceAt("solid/dimensions/0", 12) << "vrchol 0 nezodpovedá názvu a rozmerom telesa";
    // The same faces bound the same solid, but their order counts. Face 0 still matches, so face 1
    // is the first one reported.
    QTest::newRow("faces in another order") << SolidFileEdit([](const QJsonObject& root) {
        QJsonArray faces = arrayAt(root, "faces");
        const QJsonValue first = faces[1];
        faces[1] = faces[2];
        faces[2] = first;
        return edited(root, {"solid", "faces"}, faces).toObject();
    }) << "stena 1 nezodpovedá názvu a rozmerom telesa";
    // Moving the first corner to the end keeps the plane and the direction round the face. Only
    // the comparison with the program's own list of corners can refuse it.
    QTest::newRow("a face from another corner") << SolidFileEdit([](const QJsonObject& root) {
        QJsonArray face = arrayAt(root, "faces")[7].toArray();
        face.append(face.takeAt(0));
        return edited(root, {"solid", "faces", "7"}, face).toObject();
    }) << "stena 7 nezodpovedá názvu a rozmerom telesa";
    // The message counts given points from 1, so index 0 is "bod 1", unlike vertices and faces,
    // which are counted from 0.
    QTest::newRow("a given point off its edge")
        << replaceAt("construction/sectionPoints/0/position", QJsonArray{0, 0, 0})
        << "zadaný bod 1 neleží na svojej hrane";
    // The cube is valid in itself, so reading gets as far as the construction. The index 2 in the
    // reason depends on the task made with seed 6 in refused(); another seed may fail at another
    // point.
    QTest::newRow("the construction on the cube's solid") << SolidFileEdit([](const QJsonObject& root) {
        QJsonObject cube = root;
        cube["solid"] = solidToJson(Solid::make(SolidShape{}));
        return cube;
    }) << "údaj „sectionPoints[2].location“ má nesprávnu hodnotu"; // an edge the cube has not
    // This has to stay above the version that roundTrip() expects, now 3.
    QTest::newRow("a later version") << replaceAt("version", 4) << "nepodporovaná verzia súboru (4)";
}

// Refused with its reason, naming the file; the prism on screen, its picture, title and history stay.
void tst_SolidFiles::refused() {
    QFETCH(SolidFileEdit, edit);
    QFETCH(QString, reason);
    WindowFixture w;
    const QString good = w.dir.filePath(QStringLiteral("hranol.tovmar"));
    writeConstructionFile(good, solvedOnSolid(kindNamed("hranol6"), 6));
    QVERIFY(w.form->openFile(good));
    const QString bad = w.dir.filePath(QStringLiteral("zly.tovmar"));
    // The bad file is the good one with a single edit, so the refusal can have no other cause.
    writeJson(bad, edit(readJsonFile(good)));

    const Construction before = w.form->document().construction();
    const QImage picture = w.picture()->image().copy();
    const QString title = w.form->windowTitle();
    const int depth = w.form->document().undoStack()->count();
    // Cleared so that the list below holds just the messages of this opening; the comparison then
    // demands exactly one.
    w.errors.clear();
    QVERIFY(!w.form->openFile(bad));
    QCOMPARE(
        w.errors,
        QStringList{
            QStringLiteral("Súbor „%1“ sa nedá otvoriť: %2.").arg(QDir::toNativeSeparators(bad), reason)});
    QVERIFY(w.form->document().construction() == before);
    QCOMPARE(w.picture()->image(), picture);
    QCOMPARE(w.form->windowTitle(), title);
    // The document must still belong to the good file, or a later save would go to the refused
    // one.
    QCOMPARE(w.form->document().filePath(), QFileInfo(good).absoluteFilePath());
    QCOMPARE(w.form->document().undoStack()->count(), depth);
}

TOVMAR_TEST_MAIN(tst_SolidFiles)
#include "tst_solid_files.moc"
