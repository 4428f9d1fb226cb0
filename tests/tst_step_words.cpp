// SPDX-License-Identifier: GPL-3.0-or-later
// What a solved step says it drew: each side credited to the face the step drew it in, also where the side
// runs along an edge that another face holds too; every point it names, auxiliary ones too, named as the
// picture names it, in its words, in the record and in a file.
#include "test_main.h"
#include "solid_kinds.h"
#include "solved_solid.h"
#include "enabled_kinds.h"
#include "construction/construction_json.h"
#include "construction/auxiliary_plane.h"
#include "construction/construction_record.h"
#include "construction/named_places.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"
#include "tutor/random_source.h"
#include "tutor/task_kind.h"
#include "tutor/tutor.h"

#include <QJsonArray>
#include <algorithm>
#include <iterator>
#include <QSet>
#include <cmath>

#include <QRegularExpression>
#include <QtTest>

namespace {
constexpr int kStepWordsStepBound = 60;

Construction solvedFrom(Construction c) {
    Tutor tutor(&c);
    for (int step = 0; step < kStepWordsStepBound && tutor.solveStep(); ++step) {
    }
    return c;
}

// A task of the kind that the generator sets on the solid from the seed, solved to the end.
Construction solvedOfKind(SolidKind solid, TaskKind kind, uint64_t seed) {
    Construction c = generatedOfKind(solid, kind, seed);
    return c.givenCount() < 3 ? c : solvedFrom(c);
}

// The capitals of the text that are no name in the picture.
QStringList unknownNames(const QString& text, const QSet<QString>& names) {
    QStringList unknown;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\b[A-Z]+\\b")).globalMatch(text))
        for (QChar letter : m.captured())
            if (!names.contains(QString(letter)))
                unknown << QString(letter);
    return unknown;
}

std::vector<int> sortedEdges(const Solid& solid, int f) {
    std::vector<int> edges = solid.faceEdges(f);
    std::sort(edges.begin(), edges.end());
    return edges;
}

bool faceHoldsPoint(const Solid& solid, int f, Vector3 p) {
    const Vector3 corner = solid.vertex(solid.faceVertices(f)[0]);
    return std::fabs(dot(p - corner, solid.faceNormal(f))) < 1e-6 * solid.size();
}

// Whether the line lies in the planes of two faces that share no edge, as the words of the step that draws
// the line of two faces' planes say.
bool inPlanesOfFacesApart(const Solid& solid, const ConstructionLine& line) {
    std::vector<int> holding;
    for (int f = 0; f < solid.faceCount(); ++f)
        if (faceHoldsPoint(solid, f, line.a) && faceHoldsPoint(solid, f, line.b))
            holding.push_back(f);
    for (int f : holding)
        for (int g : holding) {
            std::vector<int> common;
            std::ranges::set_intersection(sortedEdges(solid, f), sortedEdges(solid, g),
                                          std::back_inserter(common));
            if (f != g && common.empty())
                return true;
        }
    return false;
}

Vector3 namedPosition(const Construction& c, const QString& name) {
    const QStringList section = sectionPointNames(c);
    if (const qsizetype i = section.indexOf(name); i >= 0)
        return c.sectionPoint(int(i)).position;
    for (int v = 0; v < c.solid().vertexCount(); ++v)
        if (vertexName(c.solid(), v) == name)
            return c.solid().vertex(v);
    const QStringList auxiliary = auxiliaryPointNames(c);
    if (const qsizetype k = auxiliary.indexOf(name); k >= 0)
        return c.auxiliaryPoints()[size_t(k)];
    qFatal("no point %s", qPrintable(name));
}
} // namespace

class tst_StepWords : public QObject {
    Q_OBJECT
  private slots:
    void sideNamesItsStepsFace_data();
    void sideNamesItsStepsFace();
    void wordsUseThePicturesNames_data();
    void wordsUseThePicturesNames();
    void auxiliaryPointsKeptInFiles();
    void recordInSymbols_data();
    void recordInSymbols();
    void linesNamedByWhatTheyAreDrawnThrough();
    void parallelToALineOfTheStep();
    void auxiliaryPlanesNamedTruly_data();
    void auxiliaryPlanesNamedTruly();
    void skewWaysNameTheirPoints_data();
    void skewWaysNameTheirPoints();
};

void tst_StepWords::sideNamesItsStepsFace_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("given"); // the edges whose midpoints are given
    QTest::addColumn<QStringList>("faces"); // the face of each side, in the order drawn
    // A whole face: each of its sides lies along an edge of a side face that comes first in the solid's list.
    QTest::newRow("cube, bottom") << "kocka" << QStringList{"AB", "BC", "CD"} << QStringList(4, "ABCD");
    QTest::newRow("cube, top") << "kocka" << QStringList{"EF", "FG", "GH"} << QStringList(4, "EFGH");
    QTest::newRow("pyramid, base") << "ihlan" << QStringList{"AB", "BC", "CD"} << QStringList(4, "ABCD");
    QTest::newRow("hexagonal prism, top")
        << "hranol6" << QStringList{"GH", "HI", "IJ"} << QStringList(6, "GHIJKL");
    QTest::newRow("triangular prism, side")
        << "hranol3" << QStringList{"AB", "BE", "DE"} << QStringList(4, "ABED");
    // Sides across faces: each in the face where its ends were joined.
    QTest::newRow("cube, corner at F")
        << "kocka" << QStringList{"BF", "EF", "FG"} << QStringList{"ABFE", "BCGF", "EFGH"};
}

void tst_StepWords::sideNamesItsStepsFace() {
    QFETCH(QString, kind);
    QFETCH(QStringList, given);
    QFETCH(QStringList, faces);
    const Construction c = solvedThroughMidpoints(kind.toLatin1().constData(), given);
    const QRegularExpression side(QStringLiteral("strana rezu [A-Z]{2} v stene ([A-Z]+)"));
    QStringList told;
    for (int step = 0; step < int(c.steps().size()); ++step)
        for (const QRegularExpressionMatch& m : side.globalMatch(stepWords(c, step)))
            told << m.captured(1);
    QCOMPARE(told, faces);
}

void tst_StepWords::wordsUseThePicturesNames_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("taskKind"); // -1: the given points listed
    QTest::addColumn<uint64_t>("seed");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("rule"); // a rule the solution must take, by its name in files
    for (SolidKind solid : solidKinds()) {
        Construction probe(std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(solid))));
        const uint8_t available = Tutor(&probe).generator().availableTaskKinds();
        for (TaskKind kind : kTaskKinds)
            for (uint64_t seed = 1; seed <= 3 && (available & taskKindBit(kind)); ++seed)
                QTest::addRow("%s, kind %d, seed %llu", solid->name, int(kind),
                              static_cast<unsigned long long>(seed))
                    << QString::fromLatin1(solid->name) << int(kind) << seed << QStringList() << QString();
    }
    // The rules that no generated task needs.
    QTest::newRow("whole face") << "hranol6" << -1 << uint64_t(0) << QStringList{"GH", "HI", "IJ"}
                                << "WholeFace";
    QTest::newRow("whole edge") << "kocka" << -1 << uint64_t(0) << QStringList{"A", "B", "GH"} << "WholeEdge";
    QTest::newRow("parallel to an edge")
        << "ihlan" << -1 << uint64_t(0) << QStringList{"AV", "BV", "BC"} << "ParallelToEdge";
    // Parallel to the base: the planes of BCV and ADV meet in the parallel to AD through V, and the cut in
    // ADV runs parallel to it through K.
    QTest::newRow("line of two faces' planes")
        << "ihlan" << -1 << uint64_t(0) << QStringList{"AV", "BV", "CV"} << "FacePlanesLine";
    // A given point at a vertex: a line through it is told by one of its names, not by both.
    QTest::newRow("given point at a vertex")
        << "ihlan6" << -1 << uint64_t(0) << QStringList{"A", "BV", "FV"} << "FacePlanesLine";
}

// Every name that a step's words and the record use is one the picture shows; the face a side is told in
// holds both its ends; each auxiliary point is told by the step that constructed it.
void tst_StepWords::wordsUseThePicturesNames() {
    QFETCH(QString, kind);
    QFETCH(int, taskKind);
    QFETCH(uint64_t, seed);
    QFETCH(QStringList, given);
    QFETCH(QString, rule);
    const Construction c =
        taskKind < 0 ? solvedThroughMidpoints(kind.toLatin1().constData(), given)
                     : solvedOfKind(kindNamed(kind.toLatin1().constData()), TaskKind(taskKind), seed);
    QVERIFY(c.steps().size() >= 1);
    QVERIFY(rule.isEmpty() ||
            std::any_of(c.steps().begin(), c.steps().end(),
                        [&rule](const ConstructionStep& s) { return solverStepName(s.solverStep) == rule; }));
    const QSet<QString> names = pictureNames(c);
    const QStringList auxiliary = auxiliaryPointNames(c);
    // An auxiliary point's name is its own: no vertex, no section point and no other auxiliary point has it.
    const QStringList section = sectionPointNames(c);
    for (const QString& name : auxiliary) {
        QCOMPARE(auxiliary.count(name), 1);
        QVERIFY2(!section.contains(name), qPrintable(name));
        for (int v = 0; v < c.solid().vertexCount(); ++v)
            QVERIFY2(vertexName(c.solid(), v) != name, qPrintable(name));
    }
    const QRegularExpression side(QStringLiteral("strana rezu ([A-Z])([A-Z]) v stene ([A-Z]+)"));
    int told = 0;
    for (int step = 0; step < int(c.steps().size()); ++step) {
        const QString words = stepWords(c, step);
        const QString drawn = words.mid(words.indexOf(QStringLiteral("Nakreslené:")));
        QVERIFY2(unknownNames(drawn, names).isEmpty(), qPrintable(words));
        for (const QRegularExpressionMatch& m : side.globalMatch(words)) {
            int face = -1;
            for (int f = 0; f < c.solid().faceCount(); ++f)
                if (faceName(c.solid(), f) == m.captured(3))
                    face = f;
            QVERIFY2(face >= 0, qPrintable(words));
            for (const QString& end : {m.captured(1), m.captured(2)})
                QVERIFY2(faceHoldsPoint(c.solid(), face, namedPosition(c, end)), qPrintable(words));
        }
        // A line is drawn through points known before it, never named by a section point its step finds.
        const int firstFound = step > 0 ? c.steps()[size_t(step - 1)].sectionPointCount : c.givenCount();
        const QStringList section = sectionPointNames(c);
        // Nor by two names of one place (a given point at a vertex).
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("priamka ([A-Z])([A-Z])")).globalMatch(drawn)) {
            for (int i = firstFound; i < c.steps()[size_t(step)].sectionPointCount; ++i)
                QVERIFY2(m.captured(1) != section[i] && m.captured(2) != section[i], qPrintable(words));
            QVERIFY2(distance(namedPosition(c, m.captured(1)), namedPosition(c, m.captured(2))) >
                         1e-6 * c.solid().size(),
                     qPrintable(words));
        }
        // The line of two faces' planes is drawn: one of the step's lines lies in both.
        if (c.steps()[size_t(step)].solverStep == SolverStep::FacePlanesLine) {
            const int linesBefore = step > 0 ? c.steps()[size_t(step - 1)].lineCount : 0;
            QVERIFY2(
                std::any_of(c.lines().begin() + linesBefore,
                            c.lines().begin() + c.steps()[size_t(step)].lineCount,
                            [&c](const ConstructionLine& l) { return inPlanesOfFacesApart(c.solid(), l); }),
                qPrintable(words));
        }
        const int before = step > 0 ? c.steps()[size_t(step - 1)].auxiliaryPointCount : 0;
        for (int k = before; k < c.steps()[size_t(step)].auxiliaryPointCount; ++k, ++told)
            QVERIFY2(
                QRegularExpression(QStringLiteral("(bod roviny rezu|pomocný bod) %1\\b").arg(auxiliary[k]))
                    .match(words)
                    .hasMatch(),
                qPrintable(words));
    }
    QCOMPARE(told, int(auxiliary.size()));
    const QStringList record = constructionRecord(c);
    QVERIFY(record.size() >= 2);
    for (const QString& line : record) {
        QVERIFY2(unknownNames(line, names).isEmpty(), qPrintable(line));
        // A line of the record is never named by two names of one place.
        if (QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(line).hasMatch())
            QVERIFY2(distance(namedPosition(c, line.left(1)), namedPosition(c, line.mid(1))) >
                         1e-6 * c.solid().size(),
                     qPrintable(line));
        // An edge is extended to a point of the plane outside the solid, never to a point of the section.
        if (line.endsWith(QStringLiteral("(predĺžená hrana)")) && line.contains(QLatin1Char(';')))
            QVERIFY2(auxiliary.contains(line.section(QLatin1Char(';'), 0, 0)), qPrintable(line));
    }
}

// The auxiliary points and the sides' faces go through a file unchanged; a file written before they were
// kept opens without them.
void tst_StepWords::auxiliaryPointsKeptInFiles() {
    Construction c;
    for (uint64_t seed = 1; seed < 40 && c.auxiliaryPoints().empty(); ++seed)
        c = solvedOnSolid(kindNamed("kocka"), seed);
    QVERIFY(!c.auxiliaryPoints().empty());
    QString error;
    const std::optional<Construction> read =
        constructionFromJson(constructionToJson(c), c.sharedSolid(), &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(*read == c);
    QCOMPARE(auxiliaryPointNames(*read), auxiliaryPointNames(c));

    QJsonObject former = constructionToJson(c);
    former.remove(QStringLiteral("auxiliaryPoints"));
    QJsonArray steps = former.value(QStringLiteral("steps")).toArray();
    for (QJsonValueRef step : steps) {
        QJsonObject object = step.toObject();
        object.remove(QStringLiteral("auxiliaryPointCount"));
        step = object;
    }
    former.insert(QStringLiteral("steps"), steps);
    const std::optional<Construction> old = constructionFromJson(former, c.sharedSolid(), &error);
    QVERIFY2(old, qPrintable(error));
    QVERIFY(old->auxiliaryPoints().empty());
    QCOMPARE(old->sectionPoints(), c.sectionPoints());
}

void tst_StepWords::recordInSymbols_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("record");
    // Joined in faces; the extension of KL to CD; two parallels in opposite faces.
    QTest::newRow("cube, hexagon") << "kocka" << QStringList{"AB", "BC", "CG"}
                                   << QStringList{"KL",
                                                  "LM",
                                                  "N; N ∈ KL ∩ CD (predĺžená hrana)",
                                                  "MN",
                                                  "O; O ∈ MN ∩ GH",
                                                  "OM",
                                                  "p; p ∥ KL, O ∈ p (rovnobežnosť)",
                                                  "P; P ∈ p ∩ EH",
                                                  "PO",
                                                  "q; q ∥ LM, P ∈ q (rovnobežnosť)",
                                                  "Q; Q ∈ q ∩ AE",
                                                  "QP",
                                                  "KQ",
                                                  "rez: šesťuholník KLMOPQ"};
    // KL parallel to the base edge AB: the plane meets the base in a parallel to AB.
    QTest::newRow("pyramid, parallel to an edge")
        << "ihlan" << QStringList{"AV", "BV", "BC"} << QStringList{"KL",
                                                                   "LM",
                                                                   "p; p ∥ AB, M ∈ p (rovnobežka s hranou)",
                                                                   "N; N ∈ p ∩ AD",
                                                                   "NM",
                                                                   "KN",
                                                                   "rez: štvoruholník KLMN"};
    QTest::newRow("cube, corner") << "kocka" << QStringList{"BF", "EF", "FG"}
                                  << QStringList{"KL", "KM", "LM", "rez: trojuholník KLM"};
    // Three points on pairwise skew edges: the auxiliary plane of AB and L gives N in the plane of ADHE and
    // O, a point of the cutting plane there; then the parallels.
    QTest::newRow("cube, skew") << "kocka" << QStringList{"AB", "FG", "DH"}
                                << QStringList{"p; p ∥ AB, L ∈ p (pomocná rovina ABL)",
                                               "N; N ∈ p ∩ EH",
                                               "AN",
                                               "KL",
                                               "O; O ∈ KL ∩ AN",
                                               "MO",
                                               "P; P ∈ MO ∩ AD",
                                               "KP",
                                               "MP",
                                               "q; q ∥ KP, L ∈ q (rovnobežnosť)",
                                               "Q; Q ∈ q ∩ GH",
                                               "QL",
                                               "MQ",
                                               "r; r ∥ MP, L ∈ r (rovnobežnosť)",
                                               "R; R ∈ r ∩ BF",
                                               "RL",
                                               "KR",
                                               "rez: šesťuholník KPMQLR"};
}

// The record of a solution as a school writes it, line by line.
void tst_StepWords::recordInSymbols() {
    QFETCH(QString, kind);
    QFETCH(QStringList, given);
    QFETCH(QStringList, record);
    const Construction c = solvedThroughMidpoints(kind.toLatin1().constData(), given);
    QCOMPARE(constructionRecord(c), record);
}

// The prism's auxiliary planes: the parallel to the side edges through the point in the base is told by that
// point, not by the point of the cutting plane it finds on the line of two given points; the parts that use a
// given point name the one they use.
void tst_StepWords::linesNamedByWhatTheyAreDrawnThrough() {
    const Construction c = solvedOfKind(kindNamed("hranol6"), TaskKind::Skew, 3);
    const auto above = std::find_if(c.steps().begin(), c.steps().end(), [](const ConstructionStep& s) {
        return s.solverStep == SolverStep::SkewPointAbove;
    });
    QVERIFY(above != c.steps().end());
    const int step = int(above - c.steps().begin());
    const QStringList auxiliary = auxiliaryPointNames(c);
    QCOMPARE(above->auxiliaryPointCount - c.steps()[size_t(step - 1)].auxiliaryPointCount, 2);
    const QString foot = auxiliary[above->auxiliaryPointCount - 2],
                  found = auxiliary[above->auxiliaryPointCount - 1];
    const QString words = stepWords(c, step);
    QVERIFY2(QRegularExpression(QStringLiteral("rovnobežka s hranou [A-Z]{2} cez %1[,.]").arg(foot))
                 .match(words)
                 .hasMatch(),
             qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("pomocný bod %1, bod roviny rezu %2").arg(foot, found)),
             qPrintable(words));
    // The last part joins that point with the given point whose side edge's plane it lies in, both by name;
    // the second plane's part names that given point too.
    QVERIFY(step + 1 < int(c.steps().size()));
    QCOMPARE(c.steps()[size_t(step + 1)].solverStep, SolverStep::Skew);
    const QRegularExpressionMatch last =
        QRegularExpression(QStringLiteral("^Získaný bod roviny rezu %1 a zadaný bod ([A-Z]) ").arg(found))
            .match(stepWords(c, step + 1));
    QVERIFY2(last.hasMatch(), qPrintable(stepWords(c, step + 1)));
    QCOMPARE(c.steps()[size_t(step - 1)].solverStep, SolverStep::SkewSecondPlane);
    QVERIFY2(
        QRegularExpression(
            QStringLiteral("^Druhá pomocná rovina [A-Z]{3,4} prechádza bočnou hranou a zadaným bodom %1\\.")
                .arg(last.captured(1)))
            .match(stepWords(c, step - 1))
            .hasMatch(),
        qPrintable(stepWords(c, step - 1)));
}

// The auxiliary plane on a frustum: its line through a vertex parallel to a line drawn just before is told as
// that parallel, by both lines' points.
void tst_StepWords::parallelToALineOfTheStep() {
    const Construction c = solvedOfKind(kindNamed("zrezany"), TaskKind::Skew, 6);
    const auto auxiliary = std::find_if(c.steps().begin(), c.steps().end(), [](const ConstructionStep& s) {
        return s.solverStep == SolverStep::AuxiliaryPlane;
    });
    QVERIFY(auxiliary != c.steps().end());
    const QString words = stepWords(c, int(auxiliary - c.steps().begin()));
    QVERIFY2(QRegularExpression(QStringLiteral("priamka ([A-Z]{2}), rovnobežka s priamkou \\1 cez [A-Z][,.]"))
                 .match(words)
                 .hasMatch(),
             qPrintable(words));
    QVERIFY2(!words.contains(QStringLiteral("priamka cez")), qPrintable(words));
}

void tst_StepWords::auxiliaryPlanesNamedTruly_data() {
    QTest::addColumn<SolidKind>("kind");
    for (const char* name : {"kocka", "kvader", "hranol5", "hranol6"})
        QTest::newRow(name) << kindNamed(name);
}

// The steps that start an auxiliary plane name it by points the picture shows at that step, the plane of
// those points holds what the step drew in it, and the words and the record use that name (the prisms take
// the way through the base, the cube and the cuboid the plane of an edge and a point).
void tst_StepWords::auxiliaryPlanesNamedTruly() {
    QFETCH(SolidKind, kind);
    int named = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const Construction c = solvedOfKind(kind, TaskKind::Skew, seed);
        const QString record = constructionRecord(c).join(QLatin1Char('\n'));
        for (int k = 0; k < int(c.steps().size()); ++k) {
            const QString plane = auxiliaryPlaneName(c, k);
            if (plane.isEmpty())
                continue;
            ++named;
            std::vector<Vector3> points;
            for (const QChar letter : plane) {
                const QString name(letter);
                const std::vector<NamedPlace> places = namedPlaces(c, c.steps()[size_t(k)]);
                const auto at = std::find_if(places.begin(), places.end(),
                                             [&](const NamedPlace& p) { return p.name == name; });
                QVERIFY2(at != places.end(), qPrintable(plane));
                points.push_back(at->position);
            }
            const Vector3 normal = cross(points[1] - points[0], points[2] - points[0]);
            QVERIFY(distance(normal, {}) > 1e-6);
            const double reach = 1e-6 * c.solid().size() * distance(normal, {});
            const ConstructionStep& now = c.steps()[size_t(k)];
            const int firstLine = k > 0 ? c.steps()[size_t(k - 1)].lineCount : 0;
            // The cube's way draws its parallel in the plane; the way through the base draws all its lines
            // there.
            const int lastLine =
                now.solverStep == SolverStep::SkewParallelInFace ? firstLine + 1 : now.lineCount;
            for (int i = firstLine; i < lastLine; ++i)
                for (Vector3 end : {c.lines()[size_t(i)].a, c.lines()[size_t(i)].b})
                    QVERIFY2(std::fabs(dot(end - points[0], normal)) < reach, qPrintable(plane));
            QVERIFY2(stepWords(c, k).contains(QStringLiteral(" rovina %1 ").arg(plane)),
                     qPrintable(stepWords(c, k)));
            // The parallel drawn is told by the edge the plane is named by, not by another edge parallel to
            // it.
            if (now.solverStep == SolverStep::SkewParallelInFace) {
                const EdgeAndPoint e = auxiliaryPlaneEdge(c, k);
                QVERIFY2(
                    stepWords(c, k).contains(
                        QStringLiteral("Nakreslené: rovnobežka s hranou %1 cez %2.").arg(e.edge, e.other)),
                    qPrintable(stepWords(c, k)));
            }
            // The second plane of the way through the base may draw nothing new the record would write.
            if (now.solverStep != SolverStep::SkewSecondPlane)
                QVERIFY2(record.contains(QStringLiteral("(pomocná rovina %1)").arg(plane)),
                         qPrintable(record));
        }
    }
    QVERIFY(named > 0);
}

void tst_StepWords::skewWaysNameTheirPoints_data() {
    QTest::addColumn<SolidKind>("kind");
    for (const char* name : {"kocka", "kvader", "hranol5", "hranol6"})
        QTest::newRow(name) << kindNamed(name);
}

// The cube's way in the plane of an edge and a point: the parallel meets an edge at the step's auxiliary
// point, the face named holds the line through it and the end of the first point's edge, and the line of the
// two given points meets that line at the next step's point. The way through the base: the base's two lines
// meet at the step's first point, the second lies on the line of two given points. Each by the picture's
// names.
void tst_StepWords::skewWaysNameTheirPoints() {
    QFETCH(SolidKind, kind);
    const QRegularExpression trace(QStringLiteral(
        "^Rovnobežka pretína hranu ([A-Z]{2}) v bode ([A-Z]) pomocnej roviny ([A-Z]{3,}), ktorý leží aj v "
        "rovine steny ([A-Z]+) so zadaným bodom ([A-Z]); v tej rovine leží aj vrchol ([A-Z]) hrany "
        "([A-Z]{2})\\. "
        "Priamka \\6\\2 je priesečnica"));
    const QRegularExpression meeting(QStringLiteral(
        "^Priamka ([A-Z]{2}) zadaných bodov a priesečnica ([A-Z]{2}) ležia v pomocnej rovine ([A-Z]{3,}) a "
        "pretínajú sa v bode ([A-Z]), ktorý patrí rovine rezu"));
    const QRegularExpression above(QStringLiteral(
        "^Priesečník ([A-Z]) priamok ([A-Z]{2}) a ([A-Z]{2}) v podstave leží v oboch pomocných rovinách "
        "([A-Z]{3,}) a ([A-Z]{3,}), a tak aj rovnobežka s bočnými hranami vedená ním\\. Tá pretína priamku "
        "([A-Z]{2}) zadaných bodov prvej pomocnej roviny v bode ([A-Z]) roviny rezu"));
    int named = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const Construction c = solvedOfKind(kind, TaskKind::Skew, seed);
        const QStringList auxiliary = auxiliaryPointNames(c);
        const QStringList section = sectionPointNames(c);
        const auto on = [&c](const QString& line, const QString& point) {
            return Line(namedPosition(c, line.left(1)), namedPosition(c, line.mid(1)))
                       .distanceTo(namedPosition(c, point)) < 1e-6 * c.solid().size();
        };
        for (int k = 1; k < int(c.steps().size()); ++k) {
            const ConstructionStep& now = c.steps()[size_t(k)];
            const ConstructionStep& before = c.steps()[size_t(k - 1)];
            const QString words = stepWords(c, k);
            if (now.solverStep == SolverStep::SkewTraceInFacePlane) {
                ++named;
                const QRegularExpressionMatch m = trace.match(words);
                QVERIFY2(m.hasMatch(), qPrintable(words));
                QCOMPARE(m.captured(2), auxiliary[before.auxiliaryPointCount]);
                QCOMPARE(m.captured(3), auxiliaryPlaneName(c, k - 1));
                const Vector3 point = namedPosition(c, m.captured(2));
                const auto [u, v] = c.solid().edgeVertices(edgeNamed(c.solid(), m.captured(1)));
                QVERIFY(Segment(c.solid().vertex(u), c.solid().vertex(v)).distanceTo(point) < 1e-6);
                int face = -1;
                for (int f = 0; f < c.solid().faceCount(); ++f)
                    if (faceName(c.solid(), f) == m.captured(4))
                        face = f;
                for (const QString& in : {m.captured(2), m.captured(5), m.captured(6)})
                    QVERIFY2(face != -1 && faceHoldsPoint(c.solid(), face, namedPosition(c, in)),
                             qPrintable(words));
                QVERIFY(m.captured(7).contains(m.captured(6)));
            } else if (now.solverStep == SolverStep::SkewPointAbove) {
                // The way through the base: the meeting of the base's lines, and the point above it on the
                // line of the given points.
                ++named;
                const QRegularExpressionMatch m = above.match(words);
                QVERIFY2(m.hasMatch(), qPrintable(words));
                QCOMPARE(m.captured(1), auxiliary[before.auxiliaryPointCount]);
                QCOMPARE(m.captured(7), auxiliary[before.auxiliaryPointCount + 1]);
                QVERIFY2(on(m.captured(2), m.captured(1)) && on(m.captured(3), m.captured(1)),
                         qPrintable(words));
                QVERIFY2(on(m.captured(6), m.captured(7)), qPrintable(words));
                QVERIFY(!m.captured(2).contains(m.captured(1)) && !m.captured(3).contains(m.captured(1)));
                for (const QString& given : {m.captured(6).left(1), m.captured(6).mid(1)})
                    QVERIFY2(section.indexOf(given) >= 0 && section.indexOf(given) < c.givenCount(),
                             qPrintable(words));
            } else if (now.solverStep == SolverStep::SkewPointInFacePlane) {
                const QRegularExpressionMatch m = meeting.match(words);
                QVERIFY2(m.hasMatch(), qPrintable(words));
                QCOMPARE(m.captured(1), section[0] + section[1]);
                QCOMPARE(m.captured(4), auxiliary[before.auxiliaryPointCount]);
                // The point lies on both lines named.
                for (const QString& line : {m.captured(1), m.captured(2)})
                    QVERIFY2(on(line, m.captured(4)), qPrintable(words));
            }
        }
    }
    QVERIFY(named > 0);
}

TOVMAR_MATHS_TEST_MAIN(tst_StepWords)
#include "tst_step_words.moc"
