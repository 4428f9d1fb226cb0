// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the plane and space vector operations: operand order, handedness, distances and aliasing.
#include "test_main.h"
#include "metatypes.h"
#include "geometry/vector.h"

#include <QtTest>

// The inputs are small integers, so every result here is exact and compared with the vectors' own ==.
char* toString(const Vector2& v) {
    // QTest::toString() allocates the text, and QCOMPARE frees it after printing the failure
    // message.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(v.x).arg(v.y));
}
// QCOMPARE picks this overload by argument type; without it a failed comparison would not show the
// coordinates.
char* toString(const Vector3& v) {
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z));
}

class tst_Vector : public QObject {
    Q_OBJECT
  private slots:
    // Each _data slot fills the table for the slot of the same name, which then runs once per row.
    void plane_data();
    void plane();
    void cross3_data();
    void cross3();
    void space_data();
    void space();
    void resultIntoOperand();
};

void tst_Vector::plane_data() {
    QTest::addColumn<Vector2>("a");
    QTest::addColumn<Vector2>("b");
    QTest::addColumn<Vector2>("difference"); // a - b
    // The names begin with "expected" because QFETCH declares local variables named after the
    // columns. A variable called cross, dot or distance would hide the function under test.
    QTest::addColumn<double>("expectedCross");
    QTest::addColumn<double>("expectedDot");
    QTest::addColumn<double>("expectedDistance");

    // With a at the origin, cross and dot are 0 and the distance is sqrt(9 + 16) = 5.
    QTest::newRow("3-4-5") << Vector2{0, 0} << Vector2{3, 4} << Vector2{-3, -4} << 0.0 << 0.0 << 5.0;
    // Cross is 1*1 - 0*0 = 1: positive when b lies counter-clockwise of a. The next row swaps the
    // operands and gets -1.
    QTest::newRow("b counter-clockwise of a, y up")
        << Vector2{1, 0} << Vector2{0, 1} << Vector2{1, -1} << 1.0 << 0.0 << std::sqrt(2.0);
    QTest::newRow("b clockwise of a, y up")
        << Vector2{0, 1} << Vector2{1, 0} << Vector2{-1, 1} << -1.0 << 0.0 << std::sqrt(2.0);
    // Cross is 3*7 - (-2)*5 = 31, dot is 15 - 14 = 1 and the distance is sqrt(4 + 81).
    QTest::newRow("general") << Vector2{3, -2} << Vector2{5, 7} << Vector2{-2, -9} << 31.0 << 1.0
                             << std::sqrt(85.0);
    QTest::newRow("parallel") << Vector2{2, 4} << Vector2{1, 2} << Vector2{1, 2} << 0.0 << 10.0
                              << std::sqrt(5.0);
    QTest::newRow("same point") << Vector2{-6, 8} << Vector2{-6, 8} << Vector2{0, 0} << 0.0 << 100.0 << 0.0;
}

void tst_Vector::plane() {
    QFETCH(Vector2, a);
    QFETCH(Vector2, b);
    QFETCH(Vector2, difference);
    QFETCH(double, expectedCross);
    QFETCH(double, expectedDot);
    QFETCH(double, expectedDistance);

    QCOMPARE(a - b, difference);
    QCOMPARE(a - b, (b - a) * -1);
    QCOMPARE(b + difference, a);
    // Brace initialisation takes the coordinates in the order x, y, as the code everywhere writes them.
    QCOMPARE((Vector2{a.x, a.y}), a);
    // QVERIFY with == is exact, whereas QCOMPARE compares doubles with a tolerance. Where the
    // expected cross is 0, the negated value below is -0.0, which still equals 0.
    QVERIFY(cross(a, b) == expectedCross);
    QVERIFY(cross(b, a) == -expectedCross);
    QVERIFY(cross(a, a) == 0);
    QVERIFY(dot(a, b) == expectedDot);
    // For the irrational distances this demands the very double that std::sqrt gives for the sum
    // of squares.
    QVERIFY(distance(a, b) == expectedDistance);
    QVERIFY(distance(b, a) == expectedDistance);
}

void tst_Vector::cross3_data() {
    QTest::addColumn<Vector3>("a");
    QTest::addColumn<Vector3>("b");
    QTest::addColumn<Vector3>("product"); // a x b

    QTest::newRow("x cross y is z") << Vector3{1, 0, 0} << Vector3{0, 1, 0} << Vector3{0, 0, 1};
    QTest::newRow("y cross z is x") << Vector3{0, 1, 0} << Vector3{0, 0, 1} << Vector3{1, 0, 0};
    QTest::newRow("z cross x is y") << Vector3{0, 0, 1} << Vector3{1, 0, 0} << Vector3{0, 1, 0};
    // The reversed first row: a left-handed product would fail here as well as in the three cyclic
    // rows.
    QTest::newRow("y cross x is minus z") << Vector3{0, 1, 0} << Vector3{1, 0, 0} << Vector3{0, 0, -1};
    // The coordinates are 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    QTest::newRow("general") << Vector3{1, 2, 3} << Vector3{4, 5, 6} << Vector3{-3, 6, -3};
    QTest::newRow("parallel") << Vector3{1, -2, 3} << Vector3{-2, 4, -6} << Vector3{0, 0, 0};
}

void tst_Vector::cross3() {
    QFETCH(Vector3, a);
    QFETCH(Vector3, b);
    QFETCH(Vector3, product);

    QCOMPARE(cross(a, b), product);
    QCOMPARE(cross(b, a), product * -1);
    // The product is perpendicular to both operands.
    QVERIFY(dot(product, a) == 0);
    // In the general row this is -3*4 + 6*5 - 3*6 = 0, exact for whole numbers.
    QVERIFY(dot(product, b) == 0);
}

void tst_Vector::space_data() {
    QTest::addColumn<Vector3>("a");
    QTest::addColumn<Vector3>("b");
    QTest::addColumn<Vector3>("difference"); // a - b
    QTest::addColumn<double>("expectedDot");
    QTest::addColumn<double>("expectedDistance");

    // The distance is sqrt(4 + 9 + 36) = 7 and dot is 3 + 10 + 27 = 40.
    QTest::newRow("2-3-6-7") << Vector3{3, 5, 9} << Vector3{1, 2, 3} << Vector3{2, 3, 6} << 40.0 << 7.0;
    QTest::newRow("negative") << Vector3{-1, 0, 2} << Vector3{1, 4, 6} << Vector3{-2, -4, -4} << 11.0 << 6.0;
    QTest::newRow("same point") << Vector3{10, -10, 10} << Vector3{10, -10, 10} << Vector3{0, 0, 0} << 300.0
                                << 0.0;
}

void tst_Vector::space() {
    QFETCH(Vector3, a);
    QFETCH(Vector3, b);
    QFETCH(Vector3, difference);
    QFETCH(double, expectedDot);
    QFETCH(double, expectedDistance);

    QCOMPARE(a - b, difference);
    QCOMPARE(a - b, (b - a) * -1);
    QCOMPARE(b + difference, a);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((Vector3{a.x, a.y, a.z}), a);
    QVERIFY(dot(a, b) == expectedDot);
    QVERIFY(distance(a, b) == expectedDistance);
    QVERIFY(distance(b, a) == expectedDistance);
}

// Operands are values: assigning the result to an operand must not disturb the computation.
void tst_Vector::resultIntoOperand() {
    // These originals stay constant, so each case can start again from them and be compared with a
    // result computed without aliasing.
    const Vector3 a0{1, 2, 3};
    const Vector3 b0{4, 5, 6};

    Vector3 a = a0;
    a = cross(a, b0);
    QCOMPARE(a, cross(a0, b0));
    Vector3 b = b0;
    b = cross(a0, b);
    QCOMPARE(b, cross(a0, b0));
    a = a0;
    a = a + b0;
    QCOMPARE(a, (Vector3{5, 7, 9}));
    b = b0;
    // Here the target is the right operand; writing x early would not be allowed to change what y
    // and z are computed from.
    b = a0 - b;
    QCOMPARE(b, (Vector3{-3, -3, -3}));
    a = a0;
    // Both operands and the target are the same variable, and a vector crossed with itself gives
    // zero.
    a = cross(a, a);
    QCOMPARE(a, (Vector3{0, 0, 0}));

    Vector2 p{3, -2};
    // 5 - 3 = 2 and 7 - (-2) = 9. Halving gives 1 and 4.5, both exact in binary, and doubling
    // returns to (2, 9).
    p = Vector2{5, 7} - p;
    QCOMPARE(p, (Vector2{2, 9}));
    p = p * 0.5;
    QCOMPARE(p, (Vector2{1, 4.5}));
    p = p + p;
    QCOMPARE(p, (Vector2{2, 9}));
}

// The .moc include has to follow, since moc generates the code for a Q_OBJECT class defined in a
// .cpp file.
TOVMAR_MATHS_TEST_MAIN(tst_Vector)
#include "tst_vector.moc"
