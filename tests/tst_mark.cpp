// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the user's marks against the section plane and the cube's edges, and joining them.
#include "test_main.h"
#include "metatypes.h"
#include "cube_fixture.h"

#include "geometry/line.h"
#include "geometry/crossing.h"

#include <QtTest>
#include <optional>

namespace {
// The tests compare whole messages, so a change of wording in the program must be repeated in
// these constants.
const QString kNotInSpace =
    QStringLiteral("Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kNotInSection = QStringLiteral("Bod nie je bodom rezu: neleží v rovine KLM.");
const QString kNoCommonFace =
    QStringLiteral("Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.");
const QString kAlreadyJoined = QStringLiteral("Tieto dva body sú už spojené.");
const QString kSameMark = QStringLiteral("Tento bod je už označený.");
const QString kNotOnEdge = QStringLiteral("Bod nie je na hrane kocky!");
// Edge 0 runs from F to B.
const QString kOnlyEdgeEnds = QStringLiteral("Celá hrana BF patrí rezu: označte iba jej konce B a F.");

// The rectangle through edges 0 and 11: the plane y = z holds both edges wholly.
void setRectangleTask(CubeFixture& f) {
    // The first two points have y = z = -10 and the third y = z = 10, which gives the plane y = z.
    // The second list names the edge of each point. The two on edge 0 are inner points, so both
    // its ends are still free to be marked.
    f.setTask({Vector3{-4, -10, -10}, Vector3{2, -10, -10}, Vector3{0, 10, 10}}, {0, 0, 11});
}

// Marks a space position as a place built from a point, the way the mark tool passes it.
bool mark(CubeFixture& f, Vector3 p, bool next = false) {
    PointCrossing place(p, f.scene->view().projection());
    // The first mark reports by itself whether it was accepted.
    if (!next)
        return f.tutor->marking().markPoint(place);
    // For a following mark, success is read from a change of the current mark. So marking the
    // current point again gives false, while a mark that moved on gives true even if no segment
    // was drawn.
    const int before = f.construction.currentMark();
    f.tutor->marking().markSectionPoint(place);
    return f.construction.currentMark() != before;
}

// The red segments the scene draws.
int sectionSegments(const CubeFixture& f) {
    int n = 0;
    // The comparison adds 1 for a section segment and 0 for other lines, so cube edges and
    // construction lines do not count.
    for (int i = 0; i < f.scene->objects().lineCount(); ++i)
        n += f.scene->objects().line(i).kind == DrawnLine::Kind::Section;
    return n;
}
} // namespace

// These tests call the marking code directly on a fixture without clicks. The fixture records
// messages, situation texts and how often the construction was ended, and each test starts with a
// fresh one.
class tst_Mark : public QObject {
    Q_OBJECT
  private slots:
    void checksInOrder_data();
    void checksInOrder();
    void skewCrossingComesFirst();
    void wholeEdgeEnds_data();
    void wholeEdgeEnds();
    void noMarkWithoutTask();
    void joinsAcrossFaces();
    void noJoinWithoutCommonFace();
    void repeatedJoin();
    void oneFaceTaskJoins_data();
    void oneFaceTaskJoins();
    void completingJoinEndsConstruction();
    void eighthPointRefused();
};

void tst_Mark::checksInOrder_data() {
    QTest::addColumn<Vector3>("place");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<Location>>("appended"); // where the appended point lies, if one is
    // The place is 0.0025 from the first given point. It is accepted as that point, so the search
    // for an existing point has to come before the test against the plane.
    QTest::newRow("existing point, off the plane by its tolerance")
        << Vector3{-4, -10, -9.9975} << true << QString() << std::optional<Location>();
    // On edge 1, but y = 0 and z = -10 differ, so it is off the plane y = z.
    QTest::newRow("on an edge, off the plane")
        << Vector3{-10, 0, -10} << false << kNotInSection << std::optional<Location>();
    // Here y = z holds, so the plane test passes and the edge test is the one that refuses.
    QTest::newRow("in the plane, on no edge")
        << Vector3{0, 0, 0} << false << kNotOnEdge << std::optional<Location>();
    // A whole edge in the plane has no single crossing point, so its inner places are refused
    // although they lie both in the plane and on an edge.
    QTest::newRow("inside an edge wholly in the plane")
        << Vector3{5, -10, -10} << false << kOnlyEdgeEnds << std::optional<Location>();
    QTest::newRow("end vertex of that edge")
        << Vector3{10, -10, -10} << true << QString() << std::optional(Location::vertex(1));
    QTest::newRow("just off a vertex counts as it")
        << Vector3{-9.9995, -10, -10} << true << QString() << std::optional(Location::vertex(0));
}

void tst_Mark::checksInOrder() {
    QFETCH(Vector3, place);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(std::optional<Location>, appended);
    CubeFixture f;
    setRectangleTask(f);
    // Neither 0, the point that the first row finds, nor 3, the next free index. A mark that
    // stayed can thus be told from one that moved.
    f.construction.setCurrentMark(2);
    const int objects = f.scene->objects().count();
    QCOMPARE(mark(f, place), accepted);
    QCOMPARE(f.text.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    if (!appended) {
        QCOMPARE(f.construction.sectionPointCount(), 3);
        QCOMPARE(f.scene->objects().count(), objects);
        // An accepted place that adds nothing must be the existing first point, index 0; a refused
        // one leaves the mark at 2.
        QCOMPARE(f.construction.currentMark(), accepted ? 0 : 2);
    } else {
        QCOMPARE(f.construction.sectionPointCount(), 4);
        QCOMPARE(f.construction.sectionPoint(3).location, *appended);
        QCOMPARE(f.construction.currentMark(), 3);
        // One new section point means one new drawn object, so construction and scene stay in
        // step.
        QCOMPARE(f.scene->objects().count(), objects + 1);
        // The last row starts 0.0005 away from its vertex. An exact distance of 0 shows that the
        // vertex's own position was stored, not the marked one.
        if (appended->isVertex()) // stored exactly as the vertex
            QCOMPARE(
                distance(f.construction.sectionPoint(3).position, f.tutor->solid().vertex(appended->index)),
                0.0);
    }
}

void tst_Mark::skewCrossingComesFirst() {
    CubeFixture f;
    setRectangleTask(f);
    // Two skew lines: the second passes 0.001 above the first given point, which the first line holds.
    Line a(Vector3{-4, -10, -10}, Vector3{-4, 10, -10});
    Line b(Vector3{-10, -10, -9.999}, Vector3{10, -10, -9.999});
    Crossing crossing(&a, &b, f.scene->view().projection());
    // The two lines must cross in the picture, otherwise the refusal below would say nothing about
    // their distance in space.
    QVERIFY(crossing.inImage());
    // Were existing points looked up first, this place would be accepted as the first given point,
    // which is only 0.001 away.
    QVERIFY(!f.tutor->marking().markPoint(crossing));
    QCOMPARE(f.text.messages, QStringList{kNotInSpace});
    QCOMPARE(f.construction.sectionPointCount(), 3);
}

void tst_Mark::wholeEdgeEnds_data() {
    QTest::addColumn<int>("vertex");
    QTest::newRow("vertex 0") << 0;
    QTest::newRow("vertex 1") << 1;
}

void tst_Mark::wholeEdgeEnds() {
    QFETCH(int, vertex);
    CubeFixture f;
    setRectangleTask(f);
    QVERIFY(mark(f, f.tutor->solid().vertex(vertex)));
    // The three given points hold indexes 0 to 2, so the newly marked end is number 3.
    QCOMPARE(f.construction.sectionPoint(3).location, Location::vertex(vertex));
    QVERIFY(f.text.messages.isEmpty());
}

void tst_Mark::noMarkWithoutTask() {
    CubeFixture f;
    // Without a plane there is nothing to check against, so the mark is refused silently.
    QVERIFY(!mark(f, f.tutor->solid().vertex(0)));
    QVERIFY(f.text.messages.isEmpty());
    QCOMPARE(f.construction.sectionPointCount(), 0);
}

void tst_Mark::joinsAcrossFaces() {
    CubeFixture f;
    // The triangle at vertex 0: points on edges 0, 1 and 2, every two in one face.
    f.setTask({Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}}, {0, 1, 2});
    QVERIFY(mark(f, f.construction.sectionPoint(0).position));
    QVERIFY(mark(f, f.construction.sectionPoint(1).position, true));
    QCOMPARE(sectionSegments(f), 1);
    // A join has no direction and must be found from either end.
    QVERIFY(f.construction.joined(0, 1) && f.construction.joined(1, 0));
    QVERIFY(f.text.messages.isEmpty()); // a join explains itself
}

void tst_Mark::noJoinWithoutCommonFace() {
    CubeFixture f;
    f.setTask({Vector3{0, -10, -10}, Vector3{10, 10, 0}, Vector3{-10, 0, 10}}, {0, 7, 9});
    QVERIFY(mark(f, f.construction.sectionPoint(0).position));
    // The first point lies on the faces y = -10 and z = -10, the second on x = 10 and y = 10. The
    // helper still returns true, because the mark moves on even though no segment is made.
    QVERIFY(mark(f, f.construction.sectionPoint(1).position, true)); // edges 0 and 7 share no face
    QCOMPARE(sectionSegments(f), 0);
    QVERIFY(!f.construction.joined(0, 1));
    QCOMPARE(f.construction.currentMark(), 1); // the start of the next segment
    QCOMPARE(f.text.messages, QStringList{kNoCommonFace});
}

void tst_Mark::repeatedJoin() {
    CubeFixture f;
    f.setTask({Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}}, {0, 1, 2});
    QVERIFY(mark(f, f.construction.sectionPoint(0).position));
    QVERIFY(mark(f, f.construction.sectionPoint(1).position, true));
    QVERIFY(f.text.messages.isEmpty());
    // The mark goes back from 1 to 0 and then to 1 again. Each step meets the same join, so each
    // gives the message and neither draws a second segment.
    QVERIFY(mark(f, f.construction.sectionPoint(0).position, true)); // the same pair the other way round
    QVERIFY(mark(f, f.construction.sectionPoint(1).position, true));
    QCOMPARE(sectionSegments(f), 1);
    QCOMPARE(f.disableCount, 0);
    QCOMPARE(f.text.messages, (QStringList{kAlreadyJoined, kAlreadyJoined}));
    // The current mark again: it stays, and nothing else happens.
    QVERIFY(!mark(f, f.construction.sectionPoint(1).position, true));
    QCOMPARE(f.construction.currentMark(), 1);
    // Only the last message is compared, as the two from the repeated joins are still in the list.
    QCOMPARE(f.text.messages.last(), kSameMark);
}

void tst_Mark::oneFaceTaskJoins_data() {
    QTest::addColumn<Vector3>("from");
    QTest::addColumn<Vector3>("to");
    QTest::addColumn<bool>("drawn");
    // Both points lie in the face z = -10, but on different edges, so the segment between them
    // would cross the face that is itself the section.
    QTest::newRow("inner points of two edges: joined, not drawn")
        << Vector3{0, -10, -10} << Vector3{-10, 0, -10} << false;
    QTest::newRow("the two ends of one edge") << Vector3{-10, -10, -10} << Vector3{10, -10, -10} << true;
    QTest::newRow("a given point and an end of its edge")
        << Vector3{0, -10, -10} << Vector3{10, -10, -10} << true;
}

void tst_Mark::oneFaceTaskJoins() {
    QFETCH(Vector3, from);
    QFETCH(Vector3, to);
    QFETCH(bool, drawn);
    CubeFixture f;
    f.setTask({Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{10, 5, -10}}, {0, 1, 3});
    // The three points share z = -10, so the plane is that face. The rows rely on this, so it is
    // checked before any mark.
    QVERIFY(f.tutor->view().inOneFace());
    QVERIFY(mark(f, from));
    // Read from the construction because it differs by row: a given point is index 0, while a
    // vertex is appended as 3.
    const int prev = f.construction.currentMark();
    QVERIFY(mark(f, to, true));
    // The join is recorded both ways even in the row where nothing is drawn.
    QVERIFY(f.construction.joined(prev, f.construction.currentMark()));
    QVERIFY(f.construction.joined(f.construction.currentMark(), prev));
    QCOMPARE(sectionSegments(f), drawn ? 1 : 0);
}

void tst_Mark::completingJoinEndsConstruction() {
    CubeFixture f;
    f.setTask({Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}}, {0, 1, 2});
    QVERIFY(mark(f, f.construction.sectionPoint(0).position));
    // Two joins make an open chain 0-1-2, which must not end the construction yet.
    for (int p : {1, 2}) {
        QVERIFY(mark(f, f.construction.sectionPoint(p).position, true));
        QCOMPARE(f.disableCount, 0);
    }
    // Drops what the first two joins reported, so the comparison below sees the texts of the
    // closing join alone.
    f.text.clear();
    QVERIFY(mark(f, f.construction.sectionPoint(0).position, true));
    // The end must be announced once, on the join that closes the triangle.
    QCOMPARE(f.disableCount, 1);
    QCOMPARE(f.text.texts, QList<SituationText>{SituationText::Complete});
    QCOMPARE(sectionSegments(f), 3);
}

void tst_Mark::eighthPointRefused() {
    CubeFixture f;
    // The hexagon of a skew triple; its corners on edges 2 and 11 are marked, two slots are filled by hand.
    f.setTask({Vector3{0, -10, -10}, Vector3{10, 10, 0}, Vector3{-10, 0, 10}}, {0, 7, 9});
    // The plane here is x - y + z = 0, and both marked corners satisfy it: -10 + 10 + 0 and 0 - 10
    // + 10.
    QVERIFY(mark(f, Vector3{-10, -10, 0}));
    QVERIFY(mark(f, Vector3{0, 10, 10}));
    // Three given and two marked points fill slots 0 to 4, so the filling starts at 5. The filler,
    // vertex 7, is not in the plane and goes straight into the construction, past the checks.
    for (int i = 5; i < Construction().sectionPointLimit(); ++i)
        f.construction.appendSectionPoint({f.tutor->solid().vertex(7), Location::vertex(7)});
    QCOMPARE(f.construction.sectionPointCount(), Construction().sectionPointLimit());
    // Set by hand to the last corner marked, a known value that the refusal must leave alone.
    f.construction.setCurrentMark(4);
    f.text.clear();
    const int objects = f.scene->objects().count();
    // A full copy, so the comparison after the refusal also covers joins and other contents that
    // the separate checks do not name.
    const Construction before = f.construction;
    QVERIFY(!mark(f, Vector3{10, 0, -10}, true)); // a correct corner on edge 3, but no eighth slot
    QCOMPARE(f.construction.sectionPointCount(), Construction().sectionPointLimit());
    QCOMPARE(f.construction.currentMark(), 4);
    QVERIFY(f.construction == before);
    QCOMPARE(f.scene->objects().count(), objects);
    // The user must be told once; the wording is left open.
    QCOMPARE(f.text.messages.size(), 1);
}

TOVMAR_TEST_MAIN(tst_Mark)
#include "tst_mark.moc"
