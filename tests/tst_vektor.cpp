// Checks the plane and space vector functions: operand order, handedness, distances and aliasing.
#include "scene/vektor.h"

#include <QtTest>

// The inputs are small integers, so every result here is exact.
bool operator==(T2DVektor a, T2DVektor b) {
    // No tolerance is applied. Zero and negative zero compare equal, which matters when a zero
    // coordinate is scaled by -1.
    return a.x == b.x && a.y == b.y;
}
// QCOMPARE needs an == for the types it compares, so the space vectors get one too.
bool operator==(T3DVektor a, T3DVektor b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Called by QCOMPARE when a comparison fails, so that the message shows the coordinates. QCOMPARE
// frees the returned text.
char* toString(const T2DVektor& v) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(v.x).arg(v.y));
}
char* toString(const T3DVektor& v) {
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z));
}

// Without these declarations the vectors could not be column types for addColumn() and QFETCH.
Q_DECLARE_METATYPE(T2DVektor)
Q_DECLARE_METATYPE(T3DVektor)

class tst_Vektor : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test finds each table by the _data suffix and runs the matching slot once for each of its
    // rows.
    void plane_data();
    void plane();
    void cross3_data();
    void cross3();
    void space_data();
    void space();
    void resultIntoOperand();
};

void tst_Vektor::plane_data() {
    QTest::addColumn<T2DVektor>("a");
    QTest::addColumn<T2DVektor>("b");
    QTest::addColumn<T2DVektor>("difference"); // a - b
    // These names become local variables through QFETCH. They hide none of the functions called in
    // plane(), which are named Cross2, Dot2 and Dist2.
    QTest::addColumn<double>("cross");
    QTest::addColumn<double>("dot");
    QTest::addColumn<double>("distance");

    QTest::newRow("3-4-5") << T2DVektor{0, 0} << T2DVektor{3, 4} << T2DVektor{-3, -4} << 0.0 << 0.0 << 5.0;
    // The sign fixes the orientation: 1*1 - 0*0 = 1 here, and -1 in the next row, where the
    // operands change places.
    QTest::newRow("b counter-clockwise of a, y up")
        << T2DVektor{1, 0} << T2DVektor{0, 1} << T2DVektor{1, -1} << 1.0 << 0.0 << std::sqrt(2.0);
    QTest::newRow("b clockwise of a, y up")
        << T2DVektor{0, 1} << T2DVektor{1, 0} << T2DVektor{-1, 1} << -1.0 << 0.0 << std::sqrt(2.0);
    // Worked out: 3*7 - (-2)*5 = 31 for cross, 3*5 + (-2)*7 = 1 for dot, and sqrt(4 + 81) for the
    // distance.
    QTest::newRow("general") << T2DVektor{3, -2} << T2DVektor{5, 7} << T2DVektor{-2, -9} << 31.0 << 1.0
                             << std::sqrt(85.0);
    // Here a is twice b, so cross is 2*2 - 4*1 = 0 while dot is 2 + 8 = 10.
    QTest::newRow("parallel") << T2DVektor{2, 4} << T2DVektor{1, 2} << T2DVektor{1, 2} << 0.0 << 10.0
                              << std::sqrt(5.0);
    QTest::newRow("same point") << T2DVektor{-6, 8} << T2DVektor{-6, 8} << T2DVektor{0, 0} << 0.0 << 100.0
                                << 0.0;
}

void tst_Vektor::plane() {
    QFETCH(T2DVektor, a);
    QFETCH(T2DVektor, b);
    QFETCH(T2DVektor, difference);
    QFETCH(double, cross);
    QFETCH(double, dot);
    QFETCH(double, distance);

    QCOMPARE(Sub2(a, b), difference);
    // Swapping the operands must only flip the sign, which catches a subtraction done the wrong
    // way round in one coordinate.
    QCOMPARE(Sub2(a, b), Scale2(Sub2(b, a), -1));
    QCOMPARE(Add2(b, difference), a);
    // Checks that the function takes x before y; rows with differing coordinates would show a
    // swap.
    QCOMPARE(Vektor2(a.x, a.y), a);
    // An exact comparison on purpose: QCOMPARE would accept doubles that differ slightly.
    QVERIFY(Cross2(a, b) == cross);
    QVERIFY(Cross2(b, a) == -cross);
    QVERIFY(Cross2(a, a) == 0);
    QVERIFY(Dot2(a, b) == dot);
    QVERIFY(Dist2(a, b) == distance);
    QVERIFY(Dist2(b, a) == distance);
}

void tst_Vektor::cross3_data() {
    QTest::addColumn<T3DVektor>("a");
    QTest::addColumn<T3DVektor>("b");
    QTest::addColumn<T3DVektor>("product"); // a x b

    // The three cyclic products of the axes come out positive, which defines a right-handed
    // system; the fourth row reverses one of them.
    QTest::newRow("x cross y is z") << T3DVektor{1, 0, 0} << T3DVektor{0, 1, 0} << T3DVektor{0, 0, 1};
    QTest::newRow("y cross z is x") << T3DVektor{0, 1, 0} << T3DVektor{0, 0, 1} << T3DVektor{1, 0, 0};
    QTest::newRow("z cross x is y") << T3DVektor{0, 0, 1} << T3DVektor{1, 0, 0} << T3DVektor{0, 1, 0};
    QTest::newRow("y cross x is minus z") << T3DVektor{0, 1, 0} << T3DVektor{1, 0, 0} << T3DVektor{0, 0, -1};
    // By coordinates: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    QTest::newRow("general") << T3DVektor{1, 2, 3} << T3DVektor{4, 5, 6} << T3DVektor{-3, 6, -3};
    // Here b is a times -2, so each coordinate of the product cancels to 0.
    QTest::newRow("parallel") << T3DVektor{1, -2, 3} << T3DVektor{-2, 4, -6} << T3DVektor{0, 0, 0};
}

void tst_Vektor::cross3() {
    QFETCH(T3DVektor, a);
    QFETCH(T3DVektor, b);
    QFETCH(T3DVektor, product);

    QCOMPARE(Cross3(a, b), product);
    QCOMPARE(Cross3(b, a), Scale3(product, -1));
    // The product is perpendicular to both operands.
    QVERIFY(Dot3(product, a) == 0);
    // With the general row's b this is -12 + 30 - 18 = 0.
    QVERIFY(Dot3(product, b) == 0);
}

void tst_Vektor::space_data() {
    QTest::addColumn<T3DVektor>("a");
    QTest::addColumn<T3DVektor>("b");
    QTest::addColumn<T3DVektor>("difference"); // a - b
    QTest::addColumn<double>("dot");
    QTest::addColumn<double>("distance");

    QTest::newRow("2-3-6-7") << T3DVektor{3, 5, 9} << T3DVektor{1, 2, 3} << T3DVektor{2, 3, 6} << 40.0 << 7.0;
    // The differences -2, -4, -4 give sqrt(4 + 16 + 16) = 6, and dot is -1 + 0 + 12 = 11.
    QTest::newRow("negative") << T3DVektor{-1, 0, 2} << T3DVektor{1, 4, 6} << T3DVektor{-2, -4, -4} << 11.0
                              << 6.0;
    QTest::newRow("same point") << T3DVektor{10, -10, 10} << T3DVektor{10, -10, 10} << T3DVektor{0, 0, 0}
                                << 300.0 << 0.0;
}

void tst_Vektor::space() {
    QFETCH(T3DVektor, a);
    QFETCH(T3DVektor, b);
    QFETCH(T3DVektor, difference);
    QFETCH(double, dot);
    QFETCH(double, distance);

    QCOMPARE(Sub3(a, b), difference);
    // Holds in each coordinate, so a mistake in z alone is caught as well.
    QCOMPARE(Sub3(a, b), Scale3(Sub3(b, a), -1));
    QCOMPARE(Add3(b, difference), a);
    QCOMPARE(Vektor3(a.x, a.y, a.z), a);
    QVERIFY(Dot3(a, b) == dot);
    QVERIFY(Dist3(a, b) == distance);
    QVERIFY(Dist3(b, a) == distance);
}

// Operands are values: writing the result over an operand must not disturb the computation.
void tst_Vektor::resultIntoOperand() {
    const T3DVektor a0{1, 2, 3};
    const T3DVektor b0{4, 5, 6};

    T3DVektor a = a0;
    // The reference value is computed from the untouched constants. A function that wrote into its
    // operand while still reading it would give a different result.
    a = Cross3(a, b0);
    QCOMPARE(a, Cross3(a0, b0));
    T3DVektor b = b0;
    b = Cross3(a0, b);
    QCOMPARE(b, Cross3(a0, b0));
    a = a0;
    a = Add3(a, b0);
    QCOMPARE(a, (T3DVektor{5, 7, 9}));
    b = b0;
    // The target is now the second operand: 1 - 4, 2 - 5 and 3 - 6 each give -3.
    b = Sub3(a0, b);
    QCOMPARE(b, (T3DVektor{-3, -3, -3}));
    a = a0;
    // The hardest case of overlap, with one variable as both operands and the target.
    a = Cross3(a, a);
    QCOMPARE(a, (T3DVektor{0, 0, 0}));

    T2DVektor p{3, -2};
    // Gives (5 - 3, 7 + 2) = (2, 9). Scaling by 0.5 makes it (1, 4.5) without rounding, and adding
    // it to itself restores (2, 9).
    p = Sub2(Vektor2(5, 7), p);
    QCOMPARE(p, (T2DVektor{2, 9}));
    p = Scale2(p, 0.5);
    QCOMPARE(p, (T2DVektor{1, 4.5}));
    p = Add2(p, p);
    QCOMPARE(p, (T2DVektor{2, 9}));
}

// This main creates no application object, as plain arithmetic needs neither an event loop nor a
// window. The .moc include below supplies the class's meta-object code.
QTEST_APPLESS_MAIN(tst_Vektor)
#include "tst_vektor.moc"
