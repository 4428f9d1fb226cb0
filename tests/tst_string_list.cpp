// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text files line by line (Windows-1250, or UTF-8 when the bytes show it), and the errors for files
// that cannot be read.
#include "test_main.h"
#include "test_files.h"
#include "platform/file_error.h"
#include "platform/string_list.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
// "ľ š č ť ž ý á í é ô ä ň" in Windows-1250.
const QByteArray kSlovakBytes = "\xBE \x9A \xE8 \x9D \x9E \xFD \xE1 \xED \xE9 \xF4 \xE4 \xF2";
// Letter for letter the decoded form of kSlovakBytes, so the two must change together: byte BE is
// ľ, 9A is š, E8 is č. It is the expected text and, through toUtf8(), also an input.
const QString kSlovakLetters = QStringLiteral("ľ š č ť ž ý á í é ô ä ň");

} // namespace

class tst_StringList : public QObject {
    Q_OBJECT
  private slots:
    void lines_data();
    void lines();
    void encodings_data();
    void encodings();
    void undefinedBytesKeepTheLine();
    void unreadableFiles_data();
    void unreadableFiles();
    void fallbackTable();

  private:
    // Lives as long as the test object, so all rows share one folder: each row of lines() and
    // encodings() writes text.txt over the previous one.
    QTemporaryDir dir;
};

// A line break ends a line and does not separate two: a final break adds no empty line, and a last
// line without a break still counts.
void tst_StringList::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CRLF") << QByteArray("jeden\r\ndva\r\n") << QStringList{"jeden", "dva"};
    QTest::newRow("LF") << QByteArray("jeden\ndva\n") << QStringList{"jeden", "dva"};
    QTest::newRow("CR") << QByteArray("jeden\rdva\r") << QStringList{"jeden", "dva"};
    QTest::newRow("no final line break") << QByteArray("jeden\r\ndva") << QStringList{"jeden", "dva"};
    // Four breaks give four lines: the first and third each close an empty line, the last one only
    // ends "dva".
    QTest::newRow("empty lines kept")
        << QByteArray("\r\njeden\r\n\r\ndva\r\n") << QStringList{"", "jeden", "", "dva"};
    QTest::newRow("only a line break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("Slovak letters") << kSlovakBytes + "\r\n" << QStringList{kSlovakLetters};
}

void tst_StringList::lines() {
    QFETCH(QByteArray, bytes);
    const QString path = QDir(dir.path()).filePath("text.txt");
    writeFile(path, bytes);

    QTEST(loadStringList(path), "lines");
}

void tst_StringList::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray slovakUtf8 = kSlovakLetters.toUtf8();
    QTest::newRow("UTF-8 with BOM") << bom + slovakUtf8 + "\r\nriadok\r\n"
                                    << QStringList{kSlovakLetters, "riadok"};
    QTest::newRow("BOM before ASCII") << bom + "jeden\r\n" << QStringList{"jeden"};
    // Once the BOM is dropped no bytes remain, so the result is no lines at all, as for an empty
    // file, and not one empty line.
    QTest::newRow("only a BOM") << bom << QStringList{};
    QTest::newRow("UTF-8 without BOM") << "Prv\xC3\xBD riadok\r\n" + slovakUtf8 + "\r\n"
                                       << QStringList{"Prvý riadok", kSlovakLetters};
    // The three bytes are one euro sign in UTF-8 but would be three characters in Windows-1250, so
    // a wrong choice of encoding shows.
    QTest::newRow("UTF-8 with a letter beyond Latin") << QByteArray("\xE2\x82\xAC 5\n") << QStringList{"€ 5"};
    QTest::newRow("pure ASCII") << QByteArray("Stena ABCD\r\n") << QStringList{"Stena ABCD"};
    QTest::newRow("Windows-1250, invalid as UTF-8") << "Prv\xFD " + kSlovakBytes + "\r\n"
                                                    << QStringList{"Prvý " + kSlovakLetters};
    // One stray Windows-1250 letter makes the whole file Windows-1250, also its UTF-8-looking pairs.
    QTest::newRow("UTF-8 pair, then a Windows-1250 letter")
        << QByteArray("\xC3\xA1 \xE8\r\n") << QStringList{"Ăˇ č"};
    // C4 opens a two-byte UTF-8 letter whose second byte is missing. The cut letter makes the file
    // invalid as UTF-8, so C4 is read as the Windows-1250 Ä.
    QTest::newRow("UTF-8 cut inside a letter") << QByteArray("ko\xC4") << QStringList{"koÄ"};
}

void tst_StringList::encodings() {
    QFETCH(QByteArray, bytes);
    const QString path = QDir(dir.path()).filePath("text.txt");
    writeFile(path, bytes);

    QTEST(loadStringList(path), "lines");
}

// Windows-1250 has no character for the five bytes between a and z. Each must still give one
// character, hence the length 1 + 5 + 1 = 7, and the č on the next line shows that decoding goes
// on after them.
void tst_StringList::undefinedBytesKeepTheLine() {
    const QString path = QDir(dir.path()).filePath("text.txt");
    writeFile(path, "a\x81\x83\x88\x90\x98z\r\n\xE8");

    const QStringList lines = loadStringList(path);

    // Checked before the indexing below: a failed QCOMPARE leaves the test, so lines[1] is not
    // read from a shorter list.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].size(), 7);
    QVERIFY(lines[0].startsWith('a') && lines[0].endsWith('z'));
    QCOMPARE(lines[1], "č");
}

void tst_StringList::unreadableFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");

    QTest::newRow("missing") << "chyba.txt" << false;
    QTest::newRow("folder") << "priecinok.txt" << true;
}

void tst_StringList::unreadableFiles() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    const QString path = QDir(dir.path()).filePath(name);
    // A folder under the file's name makes a path that exists and still cannot be opened as a
    // file.
    if (folder)
        QVERIFY(QDir(dir.path()).mkdir(name));

    try {
        loadStringList(path);
        QFAIL("no error for an unreadable file");
    } catch (const FileOpenError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), "Súbor „" + path + "“ sa nedá otvoriť.");
    }
}

void tst_StringList::fallbackTable() {
    QCOMPARE(decodeWindows1250ByTable(kSlovakBytes), kSlovakLetters);
    // Each undefined byte becomes its own U+FFFD, so two bytes give two characters.
    QCOMPARE(decodeWindows1250ByTable("\x81\x98"), QString(2, QChar(0xFFFD)));

    QStringDecoder platform("windows-1250");
    if (!platform.isValid())
        QSKIP("this Qt has no Windows-1250 codec to compare the table with");
    // The counter is an int because a char cannot hold 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString ours = decodeWindows1250ByTable(byte);
        // Bytes that the table leaves undefined are not compared with the platform's codec. A
        // mismatch in the others is reported by its byte in hexadecimal.
        if (ours != QChar(0xFFFD))
            QVERIFY2(ours == QString(platform.decode(byte)), qPrintable(QString::number(b, 16)));
    }
}

TOVMAR_TEST_MAIN(tst_StringList)
#include "tst_string_list.moc"
