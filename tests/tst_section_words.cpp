// SPDX-License-Identifier: GPL-3.0-or-later
// The key's words on the section: its shape with its corners in order round it, and where each found point
// lies, against the section cut straight from the solid.
#include "test_main.h"
#include "section_oracle.h"
#include "solid_kinds.h"
#include "solved_solid.h"
#include "construction/section_words.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
Vector3 midpoint(const Solid& solid, int e) {
    const auto [u, v] = solid.edgeVertices(e);
    return (solid.vertex(u) + solid.vertex(v)) * 0.5;
}
// The cube with K, L, M at the midpoints of AB, BC and CG.
Construction midpointsTask() {
    auto solid = std::make_shared<const Solid>(Solid::make(SolidShape{}));
    Construction c(solid);
    for (const char* edge : {"AB", "BC", "CG"}) {
        const int e = edgeNamed(*solid, QLatin1String(edge));
        c.appendGivenPoint({midpoint(*solid, e), Location::edge(e)});
    }
    return c;
}

// The corners named are those of the plane's cut through the solid, in their order round it.
void compareWithExactSection(const Construction& c) {
    const Section exact = sectionOf(
        c.solid(), {c.sectionPoint(0).position, c.sectionPoint(1).position, c.sectionPoint(2).position});
    const std::vector<int> corners = sectionCorners(c);
    QCOMPARE(qsizetype(corners.size()), exact.corners.size());
    // The same cycle, in one direction or the other, from the corner that matches the first.
    const double reach = kNearSectionTolerance * c.solid().size();
    qsizetype start = -1;
    for (qsizetype k = 0; k < exact.corners.size(); ++k)
        if (distance(exact.corners[k], c.sectionPoint(corners[0]).position) < reach)
            start = k;
    QVERIFY2(start != -1, "the first corner is no corner of the section");
    const qsizetype n = exact.corners.size();
    bool forward = true, backward = true;
    for (qsizetype k = 0; k < n; ++k) {
        const Vector3 at = c.sectionPoint(corners[size_t(k)]).position;
        forward = forward && distance(exact.corner(start + k), at) < reach;
        backward = backward && distance(exact.corner(start + n - k), at) < reach;
    }
    QVERIFY2(forward || backward, "the corners are not in order round the section");
}
} // namespace

class tst_SectionWords : public QObject {
    Q_OBJECT
  private slots:
    void shapeFollowsTheExactSection_data();
    void shapeFollowsTheExactSection();
    void hexagonThroughMidpoints();
    void wholeEdgeAsSide_data();
    void wholeEdgeAsSide();
    void unclosedSectionHasNoShape();
};

void tst_SectionWords::shapeFollowsTheExactSection_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<uint64_t>("seed");
    for (SolidKind kind : solidKinds())
        for (uint64_t seed = 1; seed <= 12; ++seed)
            QTest::addRow("%s/%llu", kind->name, static_cast<unsigned long long>(seed)) << kind << seed;
}

// The corners named are those of the plane's cut through the solid, in their order round it, and the line
// names the polygon of that many corners.
void tst_SectionWords::shapeFollowsTheExactSection() {
    QFETCH(SolidKind, kind);
    QFETCH(uint64_t, seed);
    const Construction c = solvedOnSolid(kind, seed);
    QVERIFY(c.sectionPointCount() >= 3);
    compareWithExactSection(c);
    if (QTest::currentTestFailed())
        return;
    const std::vector<int> corners = sectionCorners(c);
    const qsizetype n = qsizetype(corners.size());
    const QStringList names = sectionPointNames(c);
    QString vertices;
    for (int i : corners)
        vertices += names[i];
    const QStringList polygons{QString(),
                               QString(),
                               QString(),
                               QStringLiteral("trojuholník"),
                               QStringLiteral("štvoruholník"),
                               QStringLiteral("päťuholník"),
                               QStringLiteral("šesťuholník"),
                               QStringLiteral("sedemuholník"),
                               QStringLiteral("osemuholník")};
    QVERIFY(n < polygons.size());
    QCOMPARE(sectionShapeLine(c), QStringLiteral("Rez: %1 %2.").arg(polygons[n], vertices));
    // Every found point not at a vertex is placed on its edge, by name.
    const QStringList places = foundPointPlaces(c);
    for (int i = c.givenCount(), listed = 0; i < c.sectionPointCount(); ++i) {
        if (c.sectionPoint(i).location.isVertex())
            continue;
        const QString place = places.value(listed++);
        const QString edge = edgeName(c.solid(), c.sectionPoint(i).location.edgeIndex());
        QVERIFY2(place.startsWith(names[i] + QStringLiteral(" je stred hrany ")) ||
                     place.startsWith(QStringLiteral("|%1%2| : ").arg(edge.left(1), names[i])),
                 qPrintable(place));
        QVERIFY2(place.contains(edge.mid(1)), qPrintable(place));
    }
}

// The cube cut through the midpoints of AB, BC and CG: the regular hexagon through the midpoints of six
// edges, three of them found.
void tst_SectionWords::hexagonThroughMidpoints() {
    Construction c = midpointsTask();
    const Solid& solid = c.solid();
    Tutor tutor(&c);
    for (int step = 0; step < kStepBound && tutor.solveStep(); ++step) {
    }
    QVERIFY(tutor.sectionComplete());
    QVERIFY2(sectionShapeLine(c).startsWith(QStringLiteral("Rez: šesťuholník KLM")),
             qPrintable(sectionShapeLine(c)));
    const QStringList places = foundPointPlaces(c);
    QCOMPARE(places.size(), 3);
    QStringList edges;
    const QRegularExpression midpointWords(QStringLiteral("^[N-Z] je stred hrany ([A-H]{2})\\.$"));
    for (const QString& place : places) {
        const QRegularExpressionMatch m = midpointWords.match(place);
        QVERIFY2(m.hasMatch(), qPrintable(place));
        edges << edgeName(solid, edgeNamed(solid, m.captured(1)));
    }
    edges.sort();
    QStringList expected{edgeName(solid, edgeNamed(solid, QStringLiteral("GH"))),
                         edgeName(solid, edgeNamed(solid, QStringLiteral("EH"))),
                         edgeName(solid, edgeNamed(solid, QStringLiteral("AE")))};
    expected.sort();
    QCOMPARE(edges, expected);
}

void tst_SectionWords::wholeEdgeAsSide_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("given"); // vertices, and edges by their midpoints
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("places");
    // The rectangle ABGH: M, the midpoint of GH, lies inside the side GH, which the parallel to KL through M
    // reaches as GM before the whole edge is drawn over it.
    QTest::newRow("cube, given point inside a side")
        << "kocka" << QStringList{"A", "B", "GH"} << "Rez: štvoruholník KLGH." << QStringList();
    // The trapezoid ABMN, K inside the side AB; N found on DV, A at a vertex.
    QTest::newRow("pyramid, given point inside a side")
        << "ihlan" << QStringList{"AB", "B", "CV"} << "Rez: štvoruholník ANML."
        << QStringList{"N je stred hrany DV."};
    QTest::newRow("triangular prism, given point inside a side")
        << "hranol3" << QStringList{"AB", "A", "CF"} << "Rez: trojuholník LMB." << QStringList();
}

// A whole edge is a side: a given point inside it is no corner, and the shape is still named.
void tst_SectionWords::wholeEdgeAsSide() {
    QFETCH(QString, kind);
    QFETCH(QStringList, given);
    QFETCH(QString, shape);
    QFETCH(QStringList, places);
    const Construction c = solvedThroughMidpoints(kind.toLatin1().constData(), given);
    compareWithExactSection(c);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sectionShapeLine(c), shape);
    QCOMPARE(foundPointPlaces(c), places);
}

// Before the sides close round every point the key has no shape to name.
void tst_SectionWords::unclosedSectionHasNoShape() {
    Construction c = midpointsTask();
    QVERIFY(sectionShapeLine(c).isEmpty());
    Tutor tutor(&c);
    QVERIFY(tutor.solveStep());
    QVERIFY(!tutor.sectionComplete());
    QVERIFY(sectionCorners(c).empty());
    QVERIFY(sectionShapeLine(c).isEmpty());
}

TOVMAR_MATHS_TEST_MAIN(tst_SectionWords)
#include "tst_section_words.moc"
