// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_writer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QImage>
#include <QtEndian>
#include <array>

namespace {
constexpr int kFastestLevel = 1;

// The CRC of PNG chunks (ISO 3309, as zlib's crc32).
quint32 crc32(const QByteArray& bytes) {
    // Built once, on the first call; entry n is what byte n leaves after its eight bits are
    // shifted out, lowest first.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count; from zero they would leave c
    // unchanged.
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// PNG stores its integers with the highest byte first: 300 becomes 00 01 2C after one more 00.
QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts only the data, while the CRC covers type and data. An empty chunk is therefore
// 12 bytes: length 0, type, CRC. The type must have four characters.
QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}
} // namespace

QString writeRgbPng(QIODevice& out, const QImage& image) {
    if (image.isNull())
        return QCoreApplication::translate("PngWriter", "prázdny obrázok");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray rows;
    // One extra byte per row for the filter type: 100 x 50 pixels need 301 * 50 = 15050 bytes.
    rows.reserve((rowBytes + 1) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append('\0'); // filter: none
        // QImage pads scan lines to four bytes, so only rowBytes are copied: a row 5 pixels wide
        // has 15 bytes of colour in a 16-byte line.
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    }
    // qCompress puts the length in four bytes before the zlib stream that IDAT holds.
    const QByteArray compressed = qCompress(rows, kFastestLevel).mid(4);

    QByteArray header = bigEndian(quint32(rgb.width())) + bigEndian(quint32(rgb.height()));
    header.append(char(8)); // bits per channel
    header.append(char(2)); // colour type: RGB
    header.append(3, '\0'); // deflate, adaptive filtering by row, no interlace
    const QByteArray file = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                            chunk("IDAT", compressed) + chunk("IEND", QByteArray());
    // A partial write counts as a failure too.
    if (out.write(file) != file.size())
        return out.errorString();
    return {};
}
