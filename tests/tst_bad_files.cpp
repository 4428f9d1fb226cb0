// SPDX-License-Identifier: GPL-3.0-or-later
// Bad files around the real main window: each gives the defaults, a damaged text or one clear error box,
// never a crash or a hang.
#include "test_main.h"
#include "test_files.h"
#include "raise_warning_filter.h"
#include "watchdog.h"
#include "window_fixture.h"

#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <random>

namespace {
constexpr int kRandomSettingsFiles = 16;
// Laying out megabytes of text is most of this test's time; the sanitizer build, several times slower, uses
// one.
const qsizetype kHugeSize = underSanitizers() ? 1024 * 1024 : 5 * 1024 * 1024;

const QString kAllKindsOff = QStringLiteral("Všetky možnosti zadania sú vypnuté");

// File names in the order of their text numbers; the last is the general description.
const QStringList kAllTextFiles{"zadal.txt",    "zadavaj.txt",   "Priamka.txt",   "priamka2.txt",
                                "rovnobez.txt", "rovnobezb.txt", "rovnobez3.txt", "oznac.txt",
                                "hotovo.txt",   "moznosti.txt",  "help.txt"};

enum class Damage { Missing, Empty, Undecodable, Huge, Folder };
// What stands in the way of the settings file when the window closes.
enum class ExitObstacle { FolderForFile, FileForFolder, FolderGone };

// Bytes the code page leaves undefined, a NUL and a lone CR between plain words; three lines in all.
const QByteArray kUndecodable("Ahoj\x81\x83 sv\x00"
                              "et\r\n\x88\x90\x98\rko\xe1niec\r\n",
                              27);

// Every line 16 bytes long, so the line count is known.
QByteArray hugeText() {
    QByteArray text;
    text.reserve(kHugeSize);
    for (int i = 0; text.size() + 16 <= kHugeSize; ++i)
        text += QByteArray::number(i).rightJustified(14, '0') + "\r\n";
    return text;
}

QStringList textOf(const InstructionWindow& window, int n) {
    return n < InstructionWindow::kTextCount ? window.situationText(n) : window.generalText();
}

void click(QAbstractButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The window after start-up: its stage follows the automatic task and the enabled kinds.
void checkStartStage(const WindowFixture& w, bool autoTask, bool someKind) {
    const bool taskSet = autoTask && someKind;
    QCOMPARE(w.form->tutor()->hasThreePoints(), taskSet);
    QCOMPARE(w.control("lineToolButton")->isEnabled(), taskSet);
    QCOMPARE(w.control("solveAllButton")->isEnabled(), taskSet);
    QCOMPARE(w.control("taskButton")->isEnabled(), !taskSet);
    QCOMPARE(w.shownText().startsWith(kAllKindsOff), autoTask && !someKind);
}
} // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(ExitObstacle)

class tst_BadFiles : public QObject {
    Q_OBJECT
  private slots:
    void cleanupTestCase();
    void settingsFile_data();
    void settingsFile();
    void settingsFileIsFolder();
    void cannotWriteAtExit_data();
    void cannotWriteAtExit();
    void instructionFile_data();
    void instructionFile();

  private:
    RaiseWarningFilter raiseWarnings;
    int filesTried = 0;
};

void tst_BadFiles::cleanupTestCase() {
    qInfo("%d bad files tried", filesTried);
}

void tst_BadFiles::settingsFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0 bytes") << QByteArray("");
    QTest::newRow("1 byte") << QByteArray("\x01", 1);
    QTest::newRow("2 bytes") << QByteArray("\x05\x00", 2);
    QTest::newRow("2 bytes, automatic task") << QByteArray("\x02\x07", 2);
    QTest::newRow("2 bytes, automatic task, no kind") << QByteArray("\xf0\x01", 2);
    QTest::newRow("3 bytes") << QByteArray("\x0a\x01\x07", 3);
    std::mt19937 rng(2024);
    for (int i = 1; i <= kRandomSettingsFiles; ++i) {
        QByteArray bytes(std::uniform_int_distribution<int>(0, 40)(rng), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(std::uniform_int_distribution<int>(0, 255)(rng));
        QTest::newRow(qPrintable(QStringLiteral("random %1 (%2 bytes)").arg(i).arg(bytes.size()))) << bytes;
    }
}

// Shorter than two bytes gives the defaults; otherwise the first two bytes hold, and are written back as
// read.
void tst_BadFiles::settingsFile() {
    QFETCH(QByteArray, bytes);
    ++filesTried;
    Watchdog watchdog(kHangLimit);
    watchdog.progress(QTest::currentDataTag());
    WindowFixture w(bytes);
    const uint8_t kinds = bytes.size() < 2 ? 15 : uint8_t(bytes[0]);
    const uint8_t autoTask = bytes.size() < 2 ? 0 : uint8_t(bytes[1]);
    QCOMPARE(int(w.form->settings()->taskKinds()), int(kinds));
    QCOMPARE(int(w.form->settings()->autoTask()), int(autoTask));
    checkStartStage(w, autoTask != 0, (kinds & 15) != 0);
    if (QTest::currentTestFailed())
        return;

    // "Zadanie" works with whatever kinds the file enabled.
    click(w.control<QToolButton>("newCubeButton"));
    click(w.control<QToolButton>("taskButton"));
    QCOMPARE(w.form->tutor()->hasThreePoints(), (kinds & 15) != 0);

    w.form.reset();
    const char written[] = {char(kinds), char(autoTask)};
    QCOMPARE(w.settingsFileBytes(), QByteArray(written, 2));
    QCOMPARE(w.errors, QStringList());
}

void tst_BadFiles::settingsFileIsFolder() {
    ++filesTried;
    Watchdog watchdog(kHangLimit);
    WindowFixture w(QByteArray(), false);
    QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("Tovmar.ini")));
    w.form->start();
    QCOMPARE(int(w.form->settings()->taskKinds()), 15);
    QCOMPARE(int(w.form->settings()->autoTask()), 0);
    QCOMPARE(w.errors, QStringList());
    w.form.reset();
    QCOMPARE(w.errors, QStringList{"Súbor „" + w.settingsPath() + "“ sa nedá vytvoriť."});
    QVERIFY(QFileInfo(w.settingsPath()).isDir());
}

void tst_BadFiles::cannotWriteAtExit_data() {
    QTest::addColumn<ExitObstacle>("obstacle");
    QTest::newRow("a folder in place of the file") << ExitObstacle::FolderForFile;
    QTest::newRow("a file in place of the folder") << ExitObstacle::FileForFolder;
    QTest::newRow("the folder is gone") << ExitObstacle::FolderGone;
}

// The settings were read at start; at exit the file cannot be created: one error box names it. A folder that
// is merely gone is made again, as the user's configuration folder is made at the first exit.
void tst_BadFiles::cannotWriteAtExit() {
    QFETCH(ExitObstacle, obstacle);
    ++filesTried;
    Watchdog watchdog(kHangLimit);
    WindowFixture w(QByteArray("\x03\x01", 2));
    QVERIFY(w.form->tutor()->hasThreePoints());
    switch (obstacle) {
    case ExitObstacle::FolderForFile:
        QVERIFY(QFile::remove(w.settingsPath()));
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("Tovmar.ini")));
        break;
    case ExitObstacle::FileForFolder:
        QVERIFY(QDir(w.dir.path()).removeRecursively());
        writeFile(w.dir.path(), "x");
        break;
    case ExitObstacle::FolderGone:
        QVERIFY(QDir(w.dir.path()).removeRecursively());
        break;
    }
    click(w.control<QToolButton>("solveAllButton")); // the program goes on meanwhile
    w.form.reset();
    if (obstacle == ExitObstacle::FileForFolder)
        QVERIFY(QFile::remove(w.dir.path())); // the temporary folder removes only a folder
    if (obstacle == ExitObstacle::FolderGone) {
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(w.settingsFileBytes(), QByteArray("\x03\x01", 2));
    } else {
        QCOMPARE(w.errors, QStringList{"Súbor „" + w.settingsPath() + "“ sa nedá vytvoriť."});
    }
}

void tst_BadFiles::instructionFile_data() {
    QTest::addColumn<int>("text"); // 0..9, or 10 for the general description
    QTest::addColumn<Damage>("damage");
    // Every file missing; every kind of damage on the texts shown first (the description and text 1) and
    // on the last shown (text 8, at the end of a task).
    for (int n = 0; n < kAllTextFiles.size(); ++n)
        QTest::newRow(qPrintable(kAllTextFiles[n] + " missing")) << n << Damage::Missing;
    for (int n : {10, 1, 8}) {
        QTest::newRow(qPrintable(kAllTextFiles[n] + " empty")) << n << Damage::Empty;
        QTest::newRow(qPrintable(kAllTextFiles[n] + " not Windows-1250")) << n << Damage::Undecodable;
        QTest::newRow(qPrintable(kAllTextFiles[n] + " of 5 MB")) << n << Damage::Huge;
        QTest::newRow(qPrintable(kAllTextFiles[n] + " a folder")) << n << Damage::Folder;
    }
}

// The window starts with the damaged text, shows it where it belongs and goes through a whole task.
void tst_BadFiles::instructionFile() {
    QFETCH(int, text);
    QFETCH(Damage, damage);
    ++filesTried;
    Watchdog watchdog(kHangLimit);
    watchdog.progress(QTest::currentDataTag());
    WindowFixture w(QByteArray("\x01\x00", 2), false); // tasks of the kind that only joins: always solved
    const QString path = QDir(w.dir.path()).filePath(kAllTextFiles[text]);
    QVERIFY(QFile::remove(path));
    switch (damage) {
    case Damage::Missing:
        break;
    case Damage::Empty:
        writeFile(path, QByteArray());
        break;
    case Damage::Undecodable:
        writeFile(path, kUndecodable);
        break;
    case Damage::Huge:
        writeFile(path, hugeText());
        break;
    case Damage::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    }
    w.form->start();
    const InstructionWindow& instructions = *w.form->instructionWindow();

    const bool unreadable = damage == Damage::Missing || damage == Damage::Folder;
    // One box names the text that was not found (a folder of that name is not a text).
    QCOMPARE(w.errors.size(), unreadable ? 1 : 0);
    if (unreadable)
        QVERIFY2(w.errors[0].split('\n').contains("    " + kAllTextFiles[text]), qPrintable(w.errors[0]));
    const QStringList lines = textOf(instructions, text);
    switch (damage) {
    case Damage::Missing:
    case Damage::Empty:
    case Damage::Folder:
        QCOMPARE(lines, QStringList());
        break;
    case Damage::Undecodable:
        // Undefined bytes neither break nor end a line; what can be decoded is kept.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("Ahoj") && lines[0].endsWith("et"));
        QCOMPARE(lines[1].size(), 3);
        QCOMPARE(lines[2], QStringLiteral("koániec"));
        break;
    case Damage::Huge:
        QCOMPARE(lines.size(), kHugeSize / 16);
        QCOMPARE(lines.last(), QString::number(kHugeSize / 16 - 1).rightJustified(14, '0'));
        break;
    }
    // The other texts are the real ones, however the damaged one fared.
    for (int n = 0; n < kAllTextFiles.size(); ++n)
        if (n != text)
            QVERIFY2(!textOf(instructions, n).isEmpty(), qPrintable(kAllTextFiles[n]));

    // The description at start, text 1 on the button, text 0 with the task, text 8 at its end.
    const auto shown = [&instructions](int n) { return textOf(instructions, n).join(QLatin1Char('\n')); };
    QPushButton* switchButton = instructions.findChild<QPushButton*>(QStringLiteral("switchButton"));
    QCOMPARE(w.shownText(), shown(10));
    click(switchButton);
    QCOMPARE(w.shownText(), shown(1));
    click(w.control<QToolButton>("taskButton"));
    QCOMPARE(w.shownText(), shown(0));
    click(w.control<QToolButton>("solveAllButton"));
    QVERIFY(w.form->tutor()->sectionComplete());
    QCOMPARE(w.shownText(), shown(8));
    click(switchButton);
    QCOMPARE(w.shownText(), shown(10));
    QCOMPARE(w.errors.size(), unreadable ? 1 : 0); // told once, at start
}

TOVMAR_TEST_MAIN(tst_BadFiles)
#include "tst_bad_files.moc"
