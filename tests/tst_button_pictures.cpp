// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the button pictures: their sizes, both looks, a clear frame and the colours that tell them apart.
#include "test_main.h"
#include "pixels.h"
#include "app/button_pictures.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

// Renders button pictures through their icons into images and checks size, greyed look, empty
// border and ink colours. QtTest runs the _data slot first, then the slot of the same name once
// per row, and QFETCH reads that row's values. everyKind() fills the table for the checks that
// need no expected value beside the kind. look() gives the image the pixel checks work on, and
// hasInk() searches it for a colour.
Q_DECLARE_METATYPE(PictureKind)

namespace {

// Asks the icon for a pixmap as a button would. The fixed format with straight alpha makes images
// of two looks or two kinds comparable. On a high-density screen the pixmap can have more pixels
// than the logical size, so callers take their bounds from the image.
QImage look(PictureKind kind, QIcon::Mode mode) {
    return buttonPicture(kind)
        .pixmap(buttonPictureSize(kind), mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// A pixel counts as the ink when it is mostly opaque and close to it in every channel; antialiased edges are
// not.
bool hasInk(const QImage& image, QRgb ink) {
    // Applies per channel: an ink channel of 0 accepts 0 to 40, one of 255 accepts 215 to 255.
    // Inks that must be told apart have to differ by more than this in some channel.
    constexpr int kTolerance = 40;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= 128 && qAbs(qRed(p) - qRed(ink)) <= kTolerance &&
                qAbs(qGreen(p) - qGreen(ink)) <= kTolerance && qAbs(qBlue(p) - qBlue(ink)) <= kTolerance)
                return true;
        }
    // An empty image ends here as well, so a check for absent inks would pass on it. The rows of
    // inks_data() each name a present ink, which rules that out.
    return false;
}

} // namespace

class tst_ButtonPictures : public QObject {
    Q_OBJECT
  private slots:
    void sizes_data();
    void sizes();
    void greyedCopy_data() { everyKind(); }
    void greyedCopy();
    void clearFrame_data() { everyKind(); }
    void clearFrame();
    void inks_data();
    void inks();
    void mirrorPairsDiffer_data();
    void mirrorPairsDiffer();

  private:
    // Kept out of the private slots, because QtTest would run it there as a test of its own.
    void everyKind();
};

// A new kind needs a row here and in sizes_data() and inks_data(), since the tables are written by
// hand and nothing compares them with the enum.
void tst_ButtonPictures::everyKind() {
    QTest::addColumn<PictureKind>("kind");
    QTest::newRow("rotate anticlockwise") << PictureKind::RotateAnticlockwise;
    QTest::newRow("rotate clockwise") << PictureKind::RotateClockwise;
    QTest::newRow("zoom in") << PictureKind::ZoomIn;
    QTest::newRow("zoom out") << PictureKind::ZoomOut;
    QTest::newRow("line") << PictureKind::Line;
    QTest::newRow("parallel") << PictureKind::Parallel;
    QTest::newRow("mark section") << PictureKind::MarkSection;
    QTest::newRow("advice") << PictureKind::Advice;
    QTest::newRow("solve all") << PictureKind::SolveAll;
    QTest::newRow("new cube") << PictureKind::NewCube;
    QTest::newRow("task") << PictureKind::Task;
}

void tst_ButtonPictures::sizes_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<int>("side");
    // Rotate pictures share a 41 px button with the axis letter; zoom pictures have it alone; the rest sit
    // above a caption on a 65 px button.
    QTest::newRow("rotate anticlockwise") << PictureKind::RotateAnticlockwise << 18;
    QTest::newRow("rotate clockwise") << PictureKind::RotateClockwise << 18;
    QTest::newRow("zoom in") << PictureKind::ZoomIn << 24;
    QTest::newRow("zoom out") << PictureKind::ZoomOut << 24;
    QTest::newRow("line") << PictureKind::Line << 32;
    QTest::newRow("parallel") << PictureKind::Parallel << 32;
    QTest::newRow("mark section") << PictureKind::MarkSection << 32;
    QTest::newRow("advice") << PictureKind::Advice << 32;
    QTest::newRow("solve all") << PictureKind::SolveAll << 32;
    QTest::newRow("new cube") << PictureKind::NewCube << 32;
    QTest::newRow("task") << PictureKind::Task << 32;
}

void tst_ButtonPictures::sizes() {
    QFETCH(PictureKind, kind);
    QFETCH(int, side);
    const QSize size(side, side);
    QCOMPARE(buttonPictureSize(kind), size);
    // Both looks must be real pixmaps of the icon, not ones Qt derives on its own.
    const QIcon icon = buttonPicture(kind);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        // Lists the pixmaps stored in the icon for this mode. Asking for pixmap() instead would
        // prove nothing, since QIcon makes a greyed one from the normal look when none was added.
        const QList<QSize> available = icon.availableSizes(mode);
        QVERIFY2(available.contains(size), qPrintable(QString("mode %1").arg(mode)));
        QVERIFY2(available.contains(size * 2), qPrintable(QString("mode %1").arg(mode)));
    }
}

void tst_ButtonPictures::greyedCopy() {
    QFETCH(PictureKind, kind);
    const QImage normal = look(kind, QIcon::Normal);
    const QImage disabled = look(kind, QIcon::Disabled);
    // Must hold before the loop, which reads the greyed image at coordinates taken from the normal
    // one.
    QCOMPARE(disabled.size(), normal.size());
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb n = normal.pixel(x, y);
            const QRgb d = disabled.pixel(x, y);
            const QString where = QString("pixel %1,%2").arg(x).arg(y);
            QVERIFY2(qAlpha(d) == qAlpha(n), qPrintable(where + " changed its shape"));
            if (qAlpha(d) == 0)
                continue;
            // Opaque pure red has a qGray of 87, so its greyed pixel needs three equal channels of
            // at least 86.
            QVERIFY2(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d), qPrintable(where + " keeps a colour"));
            // One step of slack for the rounding of premultiplied pixels at antialiased edges.
            QVERIFY2(qRed(d) + 1 >= qGray(n), qPrintable(where + " is darker than the normal look"));
        }
}

// Walks the outermost ring of pixels, reading the corners twice. The disabled look needs no pass
// of its own, as greyedCopy() already demands the same alpha in both.
void tst_ButtonPictures::clearFrame() {
    QFETCH(PictureKind, kind);
    const QImage image = look(kind, QIcon::Normal);
    const int last = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int i = 0; i <= last; ++i) {
        QCOMPARE(qAlpha(image.pixel(i, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(i, bottom)), 0);
    }
    for (int i = 0; i <= bottom; ++i) {
        QCOMPARE(qAlpha(image.pixel(0, i)), 0);
        QCOMPARE(qAlpha(image.pixel(last, i)), 0);
    }
}

// An empty absent list simply skips that loop in inks(). The absent inks separate pictures that
// share others: white and red tell the advice from the solved screen, blue tells the new cube from
// the task.
void tst_ButtonPictures::inks_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QList<QRgb>>("present");
    QTest::addColumn<QList<QRgb>>("absent");
    QTest::newRow("rotate anticlockwise")
        << PictureKind::RotateAnticlockwise << QList<QRgb>{kNavy} << QList<QRgb>{};
    QTest::newRow("rotate clockwise") << PictureKind::RotateClockwise << QList<QRgb>{kNavy} << QList<QRgb>{};
    QTest::newRow("zoom in") << PictureKind::ZoomIn << QList<QRgb>{kNavy} << QList<QRgb>{};
    QTest::newRow("zoom out") << PictureKind::ZoomOut << QList<QRgb>{kNavy} << QList<QRgb>{};
    QTest::newRow("line: black between lime markers")
        << PictureKind::Line << QList<QRgb>{kBlack, kLime} << QList<QRgb>{kRed};
    QTest::newRow("parallel: black and lime lines")
        << PictureKind::Parallel << QList<QRgb>{kBlack, kLime} << QList<QRgb>{kRed};
    QTest::newRow("mark section: red only")
        << PictureKind::MarkSection << QList<QRgb>{kRed} << QList<QRgb>{kBlack, kLime};
    QTest::newRow("advice: empty screen")
        << PictureKind::Advice << QList<QRgb>{kBlack} << QList<QRgb>{kWhite, kRed};
    QTest::newRow("solve all: figures on the screen")
        << PictureKind::SolveAll << QList<QRgb>{kBlack, kWhite, kRed} << QList<QRgb>{};
    QTest::newRow("new cube: no points") << PictureKind::NewCube << QList<QRgb>{kBlack} << QList<QRgb>{kBlue};
    QTest::newRow("task: blue points")
        << PictureKind::Task << QList<QRgb>{kBlack, kBlue} << QList<QRgb>{kRed};
}

void tst_ButtonPictures::inks() {
    QFETCH(PictureKind, kind);
    QFETCH(QList<QRgb>, present);
    QFETCH(QList<QRgb>, absent);
    const QImage image = look(kind, QIcon::Normal);
    for (QRgb ink : present)
        QVERIFY2(hasInk(image, ink),
                 qPrintable(QString("missing #%1").arg(ink & 0xFFFFFF, 6, 16, QChar('0'))));
    for (QRgb ink : absent)
        QVERIFY2(!hasInk(image, ink),
                 qPrintable(QString("unexpected #%1").arg(ink & 0xFFFFFF, 6, 16, QChar('0'))));
}

void tst_ButtonPictures::mirrorPairsDiffer_data() {
    QTest::addColumn<PictureKind>("first");
    QTest::addColumn<PictureKind>("second");
    // Pairs drawn in the same colours, which only the shape tells apart.
    QTest::newRow("rotate") << PictureKind::RotateAnticlockwise << PictureKind::RotateClockwise;
    QTest::newRow("zoom") << PictureKind::ZoomIn << PictureKind::ZoomOut;
}

// inks() expects the same navy from both kinds of a pair, so a kind drawn with its partner's
// picture would pass there and is caught here.
void tst_ButtonPictures::mirrorPairsDiffer() {
    QFETCH(PictureKind, first);
    QFETCH(PictureKind, second);
    QVERIFY(look(first, QIcon::Normal) != look(second, QIcon::Normal));
}

TOVMAR_TEST_MAIN(tst_ButtonPictures)
#include "tst_button_pictures.moc"
