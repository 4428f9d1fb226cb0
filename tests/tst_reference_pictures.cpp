// SPDX-License-Identifier: GPL-3.0-or-later
// Compares what the real window draws, pixel for pixel, with committed reference pictures: the screen and the
// PNG export of a solved task of each kind, and the marks of the tools, the point entry and "Poraď".
// TOVMAR_WRITE_REFERENCES=1 writes the pictures into tests/data/reference instead (only on purpose: a changed
// reference is a changed drawing).
#include "test_main.h"
#include "window_fixture.h"

#include "app/main_window.h"
#include "app/picture_export.h"
#include "tutor/tutor.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray settingsOfKind(int kind) {
    return QByteArray(1, char(1 << kind)) + QByteArray(1, 0);
}

bool writingReferences() {
    return qEnvironmentVariableIntValue("TOVMAR_WRITE_REFERENCES") == 1;
}

// Red where the pictures differ, the reference faded elsewhere: for the reader of a failure.
QImage differenceOf(const QImage& actual, const QImage& reference) {
    QImage diff(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const bool inside = reference.valid(x, y);
            if (inside && a == reference.pixel(x, y))
                diff.setPixel(x, y, qRgb(255 - (255 - qGray(a)) / 4, 255 - (255 - qGray(a)) / 4, 255));
            else
                diff.setPixel(x, y, qRgb(255, 0, 0));
        }
    return diff;
}

// Fails the running test when the picture differs from the committed one, keeping the actual picture and the
// difference in the temporary folder.
void compareWithReference(const QImage& picture, const QString& name) {
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    const QString path = QDir(QStringLiteral(TOVMAR_REFERENCE_DIR)).filePath(name + QStringLiteral(".png"));
    if (writingReferences()) {
        QVERIFY2(QDir().mkpath(QStringLiteral(TOVMAR_REFERENCE_DIR)), TOVMAR_REFERENCE_DIR);
        QVERIFY2(actual.save(path, "PNG", 0), qPrintable(path));
        return;
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference picture %1").arg(path)));
    if (actual == reference)
        return;
    const QString kept = QDir::temp().filePath(QStringLiteral("tst_reference-%1-actual.png").arg(name));
    const QString diff = QDir::temp().filePath(QStringLiteral("tst_reference-%1-diff.png").arg(name));
    actual.save(kept);
    differenceOf(actual, reference).save(diff);
    QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (%3x%4 against %5x%6): see %7 and %8")
                         .arg(name, path)
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(reference.width())
                         .arg(reference.height())
                         .arg(kept, diff)));
}

QImage shownPicture(WindowFixture& w) {
    return w.picture()->image();
}

QImage exportedPng(const Scene& scene, int factor) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    const QString error = exportPng(path, scene, factor);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return QImage(path);
}

QPoint pixelAlong(WindowFixture& w, int edge, double t) {
    const Segment& e = w.form->tutor()->view().edge(edge);
    return w.pixelOf(e.a() + (e.b() - e.a()) * t);
}

} // namespace

class tst_ReferencePictures : public QObject {
    Q_OBJECT
  private slots:
    void solvedTask_data();
    void solvedTask();
    void marks_data();
    void marks();
};

void tst_ReferencePictures::solvedTask_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("join") << 0;
    QTest::newRow("parallel") << 1;
    QTest::newRow("extend") << 2;
    QTest::newRow("skew") << 3;
}

// Solved, then turned and zoomed away from the default view; the 2× export is the smooth painter's drawing.
void tst_ReferencePictures::solvedTask() {
    QFETCH(int, kind);
    WindowFixture w(settingsOfKind(kind));
    w.setSchoolDrawing(false); // the plain picture, as it was before the school's drawing
    w.clickButton("taskButton");
    QVERIFY(w.form->tutor()->hasThreePoints());
    w.clickButton("solveAllButton");
    QVERIFY(w.form->tutor()->sectionComplete());
    w.form->scene()->view().rotateAxes(0, 1, 0.3);
    w.form->scene()->view().zoomStep(1);
    w.form->scene()->redraw();
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    compareWithReference(shownPicture(w), name + QStringLiteral("-screen"));
    compareWithReference(exportedPng(*w.form->scene(), 1), name + QStringLiteral("-png1x"));
    if (kind == 3) // the smooth 2× picture is large: one task, the one with the most lines
        compareWithReference(exportedPng(*w.form->scene(), 2), name + QStringLiteral("-png2x"));
}

void tst_ReferencePictures::marks_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("parallel-line-picked") << QStringLiteral("parallel");
    QTest::newRow("line-first-place") << QStringLiteral("line");
    QTest::newRow("entry-new-point") << QStringLiteral("new point");
    QTest::newRow("entry-given-point") << QStringLiteral("given point");
    QTest::newRow("apparent-crossing") << QStringLiteral("apparent");
    QTest::newRow("advice-emphasized") << QStringLiteral("advice");
    QTest::newRow("mark-tool") << QStringLiteral("mark");
}

// The visible picture with what the tools, the entry and "Poraď" draw over the construction.
void tst_ReferencePictures::marks() {
    QFETCH(QString, state);
    WindowFixture w(settingsOfKind(1));
    w.setSchoolDrawing(false);
    w.clickButton("taskButton");
    const QPoint vertex = w.pixelOf(w.form->tutor()->solid().vertex(6));
    if (state == QLatin1String("parallel")) {
        w.clickButton("parallelToolButton");
        w.clickPicture(pixelAlong(w, 4, 0.8)); // an edge, far from any place
        QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::ParallelWantPlace);
        w.movePointer(vertex);
    } else if (state == QLatin1String("line")) {
        w.clickButton("lineToolButton");
        w.clickPicture(vertex);
        QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::LineSecond);
        w.movePointer(w.pixelOf(w.form->tutor()->solid().vertex(1)));
    } else if (state == QLatin1String("new point") || state == QLatin1String("given point")) {
        w.clickButton("newCubeButton");
        w.clickPicture(pixelAlong(w, 0, 0.5));
        QCOMPARE(w.form->tutor()->construction().givenCount(), 1);
        w.movePointer(state == QLatin1String("new point") ? pixelAlong(w, 5, 0.3) : pixelAlong(w, 0, 0.5));
    } else if (state == QLatin1String("apparent")) {
        w.form->scene()->tools().setShowApparentCrossings(true);
        w.clickButton("lineToolButton");
        const QPoint skew = w.skewPlacePixel();
        QVERIFY(skew.x() >= 0);
        w.movePointer(skew);
    } else if (state == QLatin1String("advice")) {
        w.clickButton("adviceButton");
        w.clickButton("adviceButton");
        QVERIFY(w.form->scene()->lastStepEmphasized());
    } else if (state == QLatin1String("mark")) {
        w.clickButton("markToolButton");
        w.clickPicture(w.pixelOf(w.form->tutor()->construction().sectionPoint(0).position));
        QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::MarkNext);
        w.movePointer(w.pixelOf(w.form->tutor()->construction().sectionPoint(1).position));
    }
    compareWithReference(shownPicture(w), QString::fromLatin1(QTest::currentDataTag()));
}

TOVMAR_TEST_MAIN(tst_ReferencePictures)
#include "tst_reference_pictures.moc"
