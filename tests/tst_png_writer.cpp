// SPDX-License-Identifier: GPL-3.0-or-later
// Our full-colour PNG writer: what it writes reads back as the same picture, and a device that refuses is
// said.
#include "test_main.h"

#include "platform/png_writer.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// The top byte is set to 0xFF and the random part stays below 0x1000000, so each pixel is opaque.
// That lets the premultiplied format keep the colours unchanged. The same seed gives the same
// picture.
QImage randomPicture(QSize size, QImage::Format format, quint32 seed) {
    QImage image(size, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    return image;
}
} // namespace

class tst_PngWriter : public QObject {
    Q_OBJECT
  private slots:
    void readsBackExactly_data();
    void readsBackExactly();
    void refusingDevice();
};

void tst_PngWriter::readsBackExactly_data() {
    QTest::addColumn<QImage>("picture");
    QImage white(1, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    QTest::newRow("one white pixel") << white;
    QTest::newRow("odd width, random colours") << randomPicture({7, 3}, QImage::Format_RGB32, 1);
    QTest::newRow("wider than a row of 256") << randomPicture({301, 17}, QImage::Format_RGB32, 2);
    QTest::newRow("opaque ARGB") << randomPicture({40, 40}, QImage::Format_ARGB32_Premultiplied, 3);
    // At three bytes a pixel this is 2484 × 1876 × 3 = 13,979,952 bytes of colour.
    QImage drawing(2484, 1876, QImage::Format_RGB32); // the 4× export's size: the data's length is large
    drawing.fill(Qt::white);
    // Sets one pixel in each column. The remainder starts again at the top after row 1875, so x =
    // 2000 lands in row 124.
    for (int x = 0; x < drawing.width(); ++x)
        drawing.setPixel(x, x % drawing.height(), qRgb(200, 0, x % 256));
    QTest::newRow("4× drawing") << drawing;
}

void tst_PngWriter::readsBackExactly() {
    QFETCH(QImage, picture);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // An empty string means success; otherwise the writer returns a message.
    QCOMPARE(writeRgbPng(buffer, picture), QString());
    QImage read;
    QVERIFY(read.loadFromData(buffer.data(), "PNG"));
    QCOMPARE(read.size(), picture.size());
    // The reader may choose another pixel format than the source had, so both are brought to RGB32
    // before comparing.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

void tst_PngWriter::refusingDevice() {
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    // Opened for reading only, the buffer refuses each write, which the writer has to report.
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(!writeRgbPng(readOnly, white).isEmpty());
    QVERIFY(!writeRgbPng(readOnly, QImage()).isEmpty());
}

TOVMAR_TEST_MAIN(tst_PngWriter)
#include "tst_png_writer.moc"
