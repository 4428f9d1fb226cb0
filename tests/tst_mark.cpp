// Checking the user's marks against the section plane and the cube's edges, and joining them.
#include "cube_fixture.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"

#include <QtTest>

namespace {
const QString kNotInSpace =
    QStringLiteral("Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kNotInSection = QStringLiteral("Bod nie je bodom rezu!");
const QString kNotOnEdge = QStringLiteral("Bod nie je na hrane kocky!");
const QString kWholeEdge = QStringLiteral("Ak patrí rezu celá hrana, označte iba jej konce");

// The rectangle through edges 0 and 11: the plane y = z holds both edges wholly.
void SetRectangleTask(TCubeFixture& f) {
    f.SetTask({Vektor3(-4, -10, -10), Vektor3(2, -10, -10), Vektor3(0, 10, 10)}, {0, 0, 11});
}

// Marks a space position as a place built from a point, the way the mark tool passes it.
bool Mark(TCubeFixture& f, T3DVektor p, bool next = false) {
    TBod point(p, f.Scene.get(), TBod::kSection);
    TAkozePriesecnik place(point);
    if (!next)
        return f.Cube->MarkPoint(place);
    const int before = f.Cube->CurrentMark;
    f.Cube->MarkSectionPoint(place);
    return f.Cube->CurrentMark != before;
}

int SectionSegments(const TCubeFixture& f) {
    int n = 0;
    for (int i = 0; i < f.Scene->ObjectCount; ++i)
        if (auto* s = dynamic_cast<TUsecka*>(f.Scene->Objects[i].get()); s && s->Kind == TUsecka::kSection)
            ++n;
    return n;
}
} // namespace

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
    QTest::addColumn<T3DVektor>("place");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("newCode"); // code of the appended point, or 99 when none is appended
    QTest::newRow("existing point, off the plane by its tolerance")
        << Vektor3(-4, -10, -9.9975) << true << QString() << 99;
    QTest::newRow("on an edge, off the plane") << Vektor3(-10, 0, -10) << false << kNotInSection << 99;
    QTest::newRow("in the plane, on no edge") << Vektor3(0, 0, 0) << false << kNotOnEdge << 99;
    QTest::newRow("inside an edge wholly in the plane") << Vektor3(5, -10, -10) << false << kWholeEdge << 99;
    QTest::newRow("end vertex of that edge") << Vektor3(10, -10, -10) << true << QString() << -2;
    QTest::newRow("just off a vertex counts as it") << Vektor3(-9.9995, -10, -10) << true << QString() << -1;
}

void tst_Mark::checksInOrder() {
    QFETCH(T3DVektor, place);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(int, newCode);
    TCubeFixture f;
    SetRectangleTask(f);
    f.Cube->CurrentMark = 2;
    const int objects = f.Scene->ObjectCount;
    QCOMPARE(Mark(f, place), accepted);
    QCOMPARE(f.Text.Messages, message.isEmpty() ? QStringList{} : QStringList{message});
    if (newCode == 99) {
        QCOMPARE(f.Cube->SectionCount, 3);
        QCOMPARE(f.Scene->ObjectCount, objects);
        QCOMPARE(f.Cube->CurrentMark, accepted ? 0 : 2);
    } else {
        QCOMPARE(f.Cube->SectionCount, 4);
        QCOMPARE(f.Cube->SectionEdge[3], newCode);
        QCOMPARE(f.Cube->CurrentMark, 3);
        QCOMPARE(f.Scene->ObjectCount, objects + 1);
        if (newCode < 0) // stored exactly as the vertex
            QCOMPARE(Dist3(f.Cube->SectionPos[3], f.Cube->Vertices[-1 - newCode]), 0.0);
    }
}

void tst_Mark::skewCrossingComesFirst() {
    TCubeFixture f;
    SetRectangleTask(f);
    // Two skew lines: the second passes 0.001 above the first given point, which the first line holds.
    TPriamka a(Vektor3(-4, -10, -10), Vektor3(-4, 10, -10), f.Scene.get());
    TPriamka b(Vektor3(-10, -10, -9.999), Vektor3(10, -10, -9.999), f.Scene.get());
    TPriesecnik crossing(&a, &b);
    QVERIFY(!f.Cube->MarkPoint(crossing));
    QCOMPARE(f.Text.Messages, QStringList{kNotInSpace});
    QCOMPARE(f.Cube->SectionCount, 3);
}

void tst_Mark::wholeEdgeEnds_data() {
    QTest::addColumn<int>("vertex");
    QTest::newRow("vertex 0") << 0;
    QTest::newRow("vertex 1") << 1;
}

void tst_Mark::wholeEdgeEnds() {
    QFETCH(int, vertex);
    TCubeFixture f;
    SetRectangleTask(f);
    QVERIFY(Mark(f, f.Cube->Vertices[vertex]));
    QCOMPARE(f.Cube->SectionEdge[3], -1 - vertex);
    QVERIFY(f.Text.Messages.isEmpty());
}

void tst_Mark::noMarkWithoutTask() {
    TCubeFixture f;
    QVERIFY(!Mark(f, f.Cube->Vertices[0]));
    QVERIFY(f.Text.Messages.isEmpty());
    QCOMPARE(f.Cube->SectionCount, 0);
}

void tst_Mark::joinsAcrossFaces() {
    TCubeFixture f;
    // The triangle at vertex 0: points on edges 0, 1 and 2, every two in one face.
    f.SetTask({Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(-10, -10, 0)}, {0, 1, 2});
    QVERIFY(Mark(f, f.Cube->SectionPos[0]));
    QVERIFY(Mark(f, f.Cube->SectionPos[1], true));
    QCOMPARE(SectionSegments(f), 1);
    QVERIFY(f.Cube->Joined[0][1] && f.Cube->Joined[1][0]);
}

void tst_Mark::noJoinWithoutCommonFace() {
    TCubeFixture f;
    f.SetTask({Vektor3(0, -10, -10), Vektor3(10, 10, 0), Vektor3(-10, 0, 10)}, {0, 7, 9});
    QVERIFY(Mark(f, f.Cube->SectionPos[0]));
    QVERIFY(Mark(f, f.Cube->SectionPos[1], true)); // edges 0 and 7 share no face
    QCOMPARE(SectionSegments(f), 0);
    QVERIFY(!f.Cube->Joined[0][1]);
    QCOMPARE(f.Cube->CurrentMark, 1); // the start of the next segment
}

void tst_Mark::repeatedJoin() {
    TCubeFixture f;
    f.SetTask({Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(-10, -10, 0)}, {0, 1, 2});
    QVERIFY(Mark(f, f.Cube->SectionPos[0]));
    QVERIFY(Mark(f, f.Cube->SectionPos[1], true));
    QVERIFY(Mark(f, f.Cube->SectionPos[0], true)); // the same pair the other way round
    QVERIFY(Mark(f, f.Cube->SectionPos[1], true));
    QCOMPARE(SectionSegments(f), 1);
    QCOMPARE(f.DisableCount, 0);
}

void tst_Mark::oneFaceTaskJoins_data() {
    QTest::addColumn<T3DVektor>("from");
    QTest::addColumn<T3DVektor>("to");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("inner points of two edges: joined, not drawn") << Vektor3(0, -10, -10) << Vektor3(-10, 0, -10)
                                                                   << false;
    QTest::newRow("the two ends of one edge") << Vektor3(-10, -10, -10) << Vektor3(10, -10, -10) << true;
    QTest::newRow("a given point and an end of its edge") << Vektor3(0, -10, -10) << Vektor3(10, -10, -10) << true;
}

void tst_Mark::oneFaceTaskJoins() {
    QFETCH(T3DVektor, from);
    QFETCH(T3DVektor, to);
    QFETCH(bool, drawn);
    TCubeFixture f;
    f.SetTask({Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(10, 5, -10)}, {0, 1, 3});
    QVERIFY(f.Cube->InOneFace);
    QVERIFY(Mark(f, from));
    const int prev = f.Cube->CurrentMark;
    QVERIFY(Mark(f, to, true));
    QVERIFY(f.Cube->Joined[prev][f.Cube->CurrentMark]);
    QVERIFY(f.Cube->Joined[f.Cube->CurrentMark][prev]);
    QCOMPARE(SectionSegments(f), drawn ? 1 : 0);
}

void tst_Mark::completingJoinEndsConstruction() {
    TCubeFixture f;
    f.SetTask({Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(-10, -10, 0)}, {0, 1, 2});
    QVERIFY(Mark(f, f.Cube->SectionPos[0]));
    for (int p : {1, 2}) {
        QVERIFY(Mark(f, f.Cube->SectionPos[p], true));
        QCOMPARE(f.DisableCount, 0);
    }
    f.Text.Clear();
    QVERIFY(Mark(f, f.Cube->SectionPos[0], true));
    QCOMPARE(f.DisableCount, 1);
    QCOMPARE(f.Text.Texts, QList<int>{8});
    QCOMPARE(SectionSegments(f), 3);
}

void tst_Mark::eighthPointRefused() {
    TCubeFixture f;
    // The hexagon of a skew triple; its corners on edges 2 and 11 are marked, two slots are filled by hand.
    f.SetTask({Vektor3(0, -10, -10), Vektor3(10, 10, 0), Vektor3(-10, 0, 10)}, {0, 7, 9});
    QVERIFY(Mark(f, Vektor3(-10, -10, 0)));
    QVERIFY(Mark(f, Vektor3(0, 10, 10)));
    for (int i = 5; i < TKocka::kMaxSection; ++i) {
        f.Cube->SectionPos[i] = f.Cube->Vertices[7];
        f.Cube->SectionEdge[i] = -8;
    }
    f.Cube->SectionCount = TKocka::kMaxSection;
    f.Cube->CurrentMark = 4;
    f.Text.Clear();
    const int objects = f.Scene->ObjectCount;
    QVERIFY(!Mark(f, Vektor3(10, 0, -10), true)); // a correct corner on edge 3, but no eighth slot
    QCOMPARE(f.Cube->SectionCount, TKocka::kMaxSection);
    QCOMPARE(f.Cube->CurrentMark, 4);
    QCOMPARE(f.Scene->ObjectCount, objects);
    QCOMPARE(f.Text.Messages.size(), 1);
}

QTEST_MAIN(tst_Mark)
#include "tst_mark.moc"
