// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on a high-density screen (device pixel ratio 2): drawn at the device's resolution with thin
// lines as thick in picture pixels as at ratio 1, while clicks, picking and the 15-pixel radius stay in
// picture (logical) pixels. Runs with QT_SCALE_FACTOR=2, so the real window is on such a screen too.
#include "test_main.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "window_fixture.h"

#include "construction/construction.h"
#include "geometry/line.h"
#include "platform/picture_widget.h"

#include <QtTest>

namespace {
// Black pixels in a run of the image through (x, y) along a column (or a row), within reach either way.
int blackRun(const QImage& image, int x, int y, bool column, int reach) {
    int n = 0;
    for (int d = -reach; d <= reach; ++d) {
        const int px = column ? x : x + d, py = column ? y + d : y;
        if (image.valid(px, py) && image.pixel(px, py) == qRgb(0, 0, 0))
            ++n;
    }
    return n;
}

void saveOnFailure(const QImage& image, const char* name) {
    image.save(QDir::temp().filePath(QLatin1String(name)));
}

// A construction line far from the cube, nearly along the picture's bottom: a column crosses it in one pixel.
void addLowLine(CubeFixture& f) {
    const Projection& view = f.scene->view().projection();
    ConstructionLine line;
    line.a = spaceAt(view, {40, 400});
    line.b = spaceAt(view, {200, 430});
    f.construction.addLine(line);
}
} // namespace

class tst_HiDpi : public QObject {
    Q_OBJECT
  private slots:
    void thinLinesKeepTheirWidth_data();
    void thinLinesKeepTheirWidth();
    void pickingInPicturePixels();
    void windowOnDenseScreen();
};

void tst_HiDpi::thinLinesKeepTheirWidth_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

void tst_HiDpi::thinLinesKeepTheirWidth() {
    QFETCH(qreal, ratio);
    CubeFixture f;
    f.picture.setDevicePixelRatio(ratio);
    f.scene->resizeView();
    addLowLine(f);
    f.scene->redraw();
    const QImage& image = f.scene->backBuffer();
    QCOMPARE(image.size(), QSize(621, 469) * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(f.picture.image().size(), image.size());

    // Every device column along the line's left part meets it in as many device pixels as a picture pixel
    // has, at the height the line has there: as thick as at ratio 1, not a faint device pixel.
    const ScreenEnds ends = screenEnds(*f.scene->objects().line(0).line.get(), f.scene->view().projection());
    const Vector2 a = ends.a, b = ends.b;
    int sharp = 0;
    for (int column = int(50 * ratio); column < int(120 * ratio); ++column) {
        const double x = (column + 0.5) / ratio;
        const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        const int row = int(y * ratio);
        const int run = blackRun(image, column, row, true, 4 * int(ratio));
        if (run < int(ratio) || run > int(ratio) + 1) {
            saveOnFailure(image, "tst_hidpi_lines.png");
            QFAIL(qPrintable(QStringLiteral("column %1: %2 black pixels (saved tst_hidpi_lines.png)")
                                 .arg(column)
                                 .arg(run)));
        }
        ++sharp;
    }
    QCOMPARE(sharp, int(70 * ratio));
}

// The view, the places and a pick by the line tool are the same whatever the ratio: all in picture pixels.
void tst_HiDpi::pickingInPicturePixels() {
    CubeFixture plain, dense;
    dense.picture.setDevicePixelRatio(2);
    dense.scene->resizeView();
    for (CubeFixture* f : {&plain, &dense}) {
        f->setTask({Vector3{10, -10, 0}, Vector3{-10, 10, 0}, Vector3{0, -10, 10}}, {1, 5, 9});
        f->scene->buildPlaces();
    }
    QCOMPARE(dense.scene->view().viewState(), plain.scene->view().viewState());
    QCOMPARE(dense.scene->places().count(), plain.scene->places().count());
    for (CubeFixture* f : {&plain, &dense}) {
        f->scene->tools().beginLineTool();
        // 14 pixels beside the first given point and the second: within the pick radius in picture pixels.
        const Vector2 p = f->scene->view().toScreen({10, -10, 0}),
                      q = f->scene->view().toScreen({-10, 10, 0});
        f->scene->tools().click(int(p.x) + 14, int(p.y));
        f->scene->tools().click(int(q.x), int(q.y) + 14);
        QCOMPARE(f->construction.lines().size(), size_t(1));
    }
    QCOMPARE(dense.construction.lines()[0].a, plain.construction.lines()[0].a);
    QCOMPARE(dense.construction.lines()[0].b, plain.construction.lines()[0].b);
}

// The real window: its picture is held in device pixels, clicks at picture pixels place the given points.
void tst_HiDpi::windowOnDenseScreen() {
    WindowFixture w(QByteArray("\x0f\x00", 2)); // no automatic task
    PictureWidget* picture = w.picture();
    QCOMPARE(picture->devicePixelRatioF(), 2.0);
    QTRY_COMPARE(picture->image().size(), picture->size() * 2);
    QCOMPARE(w.form->scene()->backBuffer().size(), picture->size() * 2);
    QCOMPARE(w.form->scene()->view().projection().maxX, picture->width() - 1);
    for (Vector3 p : {Vector3{10, -10, 0}, Vector3{-10, 10, 0}, Vector3{0, -10, 10}})
        w.clickPicture(w.pixelOf(p) + QPoint(1, -1));
    QCOMPARE(w.form->document().construction().givenCount(), 3);
    // A click read in device pixels would land twice as far from the cube's centre.
    QVERIFY(distance(w.form->document().construction().sectionPoint(0).position, Vector3{10, -10, 0}) < 0.5);
    QVERIFY(distance(w.form->document().construction().sectionPoint(2).position, Vector3{0, -10, 10}) < 0.5);
}

// Run with QT_SCALE_FACTOR=2 (CTest sets it), so that the windows have a device pixel ratio of 2.
TOVMAR_TEST_MAIN(tst_HiDpi)
#include "tst_hidpi.moc"
