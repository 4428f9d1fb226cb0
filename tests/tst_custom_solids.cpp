// SPDX-License-Identifier: GPL-3.0-or-later
// Files that describe a solid of their own ("vlastne") by vertices and faces: each kind of bad solid refused
// with its reason, in the user's language.
#include "test_main.h"
#include "metatypes.h"
#include "custom_solid_files.h"

#include "app/language.h"
#include "app/tovmar_file.h"
#include "geometry/convex_hull.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
using CustomEdit = std::function<void(QJsonArray& vertices, QJsonArray& faces, QJsonObject& solid)>;

// The program's cube (edge 20 round the origin) as a file's own solid, changed by the edit.
QJsonObject editedCube(const CustomEdit& edit) {
    // The edit gets its own copies of the two arrays, which are written back afterwards. It must
    // therefore change them through its first two arguments; an array set under "vertices" or
    // "faces" in the solid itself would be overwritten. Other keys, such as "names", are set in
    // the solid directly.
    QJsonObject solid = customSolidJson(Solid::make(SolidShape{}));
    QJsonArray vertices = solid["vertices"].toArray(), faces = solid["faces"].toArray();
    edit(vertices, faces, solid);
    for (const auto& [key, value] : {std::pair("vertices", vertices), std::pair("faces", faces)})
        if (solid.contains(QLatin1String(key))) // unless the edit took it away
            solid[QLatin1String(key)] = value;
    return solid;
}

// Points spread evenly over a sphere: their hull has 2n - 4 triangles and 3n - 6 edges.
std::vector<Vector3> evenSpherePoints(int n) {
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) {
        // The half step keeps every point off the poles: for n = 30, z runs from 29/30 down to
        // -29/30, so r is never 0. Each point turns by the golden angle, about 137.5 degrees, from
        // the one before, so none line up in columns.
        const double z = 1 - 2 * (i + 0.5) / n, r = std::sqrt(1 - z * z);
        const double angle = i * std::numbers::pi * (3 - std::sqrt(5.0));
        points.push_back(Vector3{r * std::cos(angle), r * std::sin(angle), z} * 10);
    }
    return points;
}

std::optional<TovmarDocument> readCustomFile(const QByteArray& bytes, QString* error) {
    return readTovmarBytes(bytes, error);
}
} // namespace

Q_DECLARE_METATYPE(CustomEdit)

class tst_CustomSolids : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row made there.
    void refused_data();
    void refused();
    void reasonInTheUsersLanguage_data();
    void reasonInTheUsersLanguage();
};

void tst_CustomSolids::refused_data() {
    QTest::addColumn<QJsonObject>("solid");
    QTest::addColumn<QString>("reason");
    // The edit runs here, as the row is made, so the row holds finished JSON. The reasons have
    // letters outside ASCII and are decoded as UTF-8.
    const auto row = [](const char* name, const CustomEdit& edit, const char* reason) {
        QTest::newRow(name) << editedCube(edit) << QString::fromUtf8(reason);
    };
    row(
        "three vertices",
        [](QJsonArray& v, QJsonArray& f, QJsonObject&) {
            // A triangle and its reverse close on each other, with two faces at each edge, so what
            // is left to refuse is the number of vertices and faces.
            v = QJsonArray{v[0], v[1], v[2]};
            f = QJsonArray{QJsonArray{0, 1, 2}, QJsonArray{2, 1, 0}};
        },
        "teleso musí mať aspoň 4 vrcholy a 4 steny");
    row(
        "31 vertices",
        [](QJsonArray& v, QJsonArray&, QJsonObject&) {
            // The added vertices repeat vertex 0 and belong to no face, yet the reason expected is
            // their number, one above the limit.
            while (v.size() < 31)
                v.append(v[0]);
        },
        "teleso má 31 vrcholov, môže mať najviac 30");
    row(
        "more faces than 30 vertices can bound",
        [](QJsonArray&, QJsonArray& f, QJsonObject&) {
            // A solid of n vertices has at most 2n - 4 faces, reached when all are triangles: 56
            // for 30 vertices.
            while (f.size() < 57)
                f.append(f[0]);
        },
        "teleso má 57 stien, môže mať najviac 56");
    // With 30 vertices and 2 * 30 - 4 = 56 triangles this hull just meets both other limits; only
    // its 3 * 30 - 6 = 84 edges are too many.
    QTest::newRow("84 edges") << customSolidJson(convexHull(evenSpherePoints(30)))
                              << QStringLiteral("teleso má 84 hrán, môže mať najviac 64");
    row(
        "open: the top missing", [](QJsonArray&, QJsonArray& f, QJsonObject&) { f.removeLast(); },
        "počet stien pri hrane 4-5 je 1, má byť 2");
    row(
        "a face of a vertex it has not",
        [](QJsonArray&, QJsonArray& f, QJsonObject&) {
            // The cube's vertices are numbered 0 to 7, so 8 is the first number out of range.
            f[2] = QJsonArray{0, 4, 6, 8};
        },
        "stena 2 obsahuje vrchol 8, ktorý teleso nemá");
    row(
        "a corner lifted off its face",
        [](QJsonArray& v, QJsonArray&, QJsonObject&) {
            // Vertex 7 moves from (10, 10, 10) straight up, so it stays in the planes x = 10 and y
            // = 10. Only the top, face 5, is bent.
            v[7] = QJsonArray{10, 10, 13};
        },
        "stena 5 neleží v rovine");
    row(
        "a face turned clockwise",
        [](QJsonArray&, QJsonArray& f, QJsonObject&) {
            const QJsonArray face = f[2].toArray();
            // The same corners in reverse keep the face flat and its edges shared by two faces;
            // only the direction is wrong, as corners must run anticlockwise seen from outside.
            f[2] = QJsonArray{face[3], face[2], face[1], face[0]};
        },
        "stena 2 ide zvonka v smere hodinových ručičiek");
    // Two square pyramids on one base, the lower one pushed up into the upper: the solid dented.
    row(
        "dented",
        [](QJsonArray& v, QJsonArray& f, QJsonObject&) {
            v = QJsonArray{jsonPoint({0, 0, 0}),  jsonPoint({10, 0, 0}), jsonPoint({10, 10, 0}),
                           jsonPoint({0, 10, 0}), jsonPoint({5, 5, 4}),  jsonPoint({5, 5, 2})};
            // Faces 0 to 3 have every vertex on or behind their planes. Face 4, through vertices
            // 1, 0 and 5, is the first with vertices in front: 2 and 3 lie beyond it.
            f = QJsonArray{QJsonArray{0, 1, 4}, QJsonArray{1, 2, 4}, QJsonArray{2, 3, 4},
                           QJsonArray{3, 0, 4}, QJsonArray{1, 0, 5}, QJsonArray{2, 1, 5},
                           QJsonArray{3, 2, 5}, QJsonArray{0, 3, 5}};
        },
        "teleso nie je konvexné pri stene 4");
    // A prism on an arrowhead: its base is no convex polygon.
    row(
        "a face not convex",
        [](QJsonArray& v, QJsonArray& f, QJsonObject&) {
            // The last corner, (3, 4), is the notch: the outline turns left at the other three and
            // right there.
            const double base[4][2] = {{0, 0}, {10, 4}, {0, 8}, {3, 4}};
            v = QJsonArray();
            for (double z : {0.0, 10.0})
                for (const auto& corner : base)
                    v.append(jsonPoint({corner[0], corner[1], z}));
            // The base is listed backwards so that it runs anticlockwise seen from below. Vertices
            // 0 to 3 are the base, 4 to 7 stand above them.
            f = QJsonArray{QJsonArray{3, 2, 1, 0}, QJsonArray{4, 5, 6, 7}};
            for (int k = 0; k < 4; ++k)
                f.append(QJsonArray{k, (k + 1) % 4, 4 + (k + 1) % 4, 4 + k});
        },
        "stena 0 nie je konvexný mnohouholník");
    row(
        "no faces", [](QJsonArray&, QJsonArray&, QJsonObject& s) { s.remove("faces"); },
        "chýba údaj „solid.faces“");
    row(
        "names fewer than the vertices",
        [](QJsonArray&, QJsonArray&, QJsonObject& s) {
            s["names"] = QJsonArray{"A", "B", "C", "D", "E", "F", "G"};
        },
        "počet názvov vrcholov je 7, má byť 8");
    row(
        "a name in small letters",
        [](QJsonArray&, QJsonArray&, QJsonObject& s) {
            s["names"] = QJsonArray{"A", "B", "c", "D", "E", "F", "G", "H"};
        },
        "názov vrcholu „c“ nie je veľké písmeno, prípadne s jednou alebo dvoma číslicami či čiarkami (A, A1, "
        "A')");
    row(
        "two vertices of one name",
        [](QJsonArray&, QJsonArray&, QJsonObject& s) {
            // A1 and B' are proper names, distinct from A and B; only the exact repeat of "B", at
            // vertices 1 and 6, is refused.
            s["names"] = QJsonArray{"A", "B", "C", "D", "A1", "B'", "B", "H"};
        },
        "dva vrcholy majú názov „B“");
    row(
        "a name as a number",
        [](QJsonArray&, QJsonArray&, QJsonObject& s) {
            // The place in the reason counts from 0, so names[2] is the third name.
            s["names"] = QJsonArray{"A", "B", 3, "D", "E", "F", "G", "H"};
        },
        "údaj „solid.names[2]“ má nesprávnu hodnotu");
}

// Refused whole, with the reason, before the construction is read.
void tst_CustomSolids::refused() {
    QFETCH(QJsonObject, solid);
    QString error;
    QVERIFY(!readCustomFile(taskFile(solid, {}), &error));
    QTEST(error, "reason");
}

void tst_CustomSolids::reasonInTheUsersLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cs") << "cs"
                        << "stěna 2 je zvenku orientována ve směru hodinových ručiček";
    QTest::newRow("en") << "en"
                        << "face 2 runs clockwise seen from outside";
}

void tst_CustomSolids::reasonInTheUsersLanguage() {
    QFETCH(QString, code);
    LanguageSwitch language;
    // The language is set before the file is read, because the reading itself writes the reason
    // into the error as finished text.
    QVERIFY(language.setLanguage(*languageFromCode(code)));
    const QJsonObject clockwise = editedCube([](QJsonArray&, QJsonArray& f, QJsonObject&) {
        const QJsonArray face = f[2].toArray();
        f[2] = QJsonArray{face[3], face[2], face[1], face[0]};
    });
    QString error;
    QVERIFY(!readCustomFile(taskFile(clockwise, {}), &error));
    QTEST(error, "reason");
}

TOVMAR_TEST_MAIN(tst_CustomSolids)
#include "tst_custom_solids.moc"
