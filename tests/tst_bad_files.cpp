// Bad files around the real main window: each gives the defaults, a damaged text or one clear error box,
// never a crash or a hang.
#include "watchdog.h"
#include "window_fixture.h"

#include "cube/kocka.h"
#include "instructions/text_okno.h"
#include "platform/speed_button.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <random>

namespace {
constexpr std::chrono::seconds kHangLimit{120};
constexpr int kRandomSettingsFiles = 16;
constexpr qsizetype kHugeSize = 5 * 1024 * 1024;

const QString kAllKindsOff = QStringLiteral("Všetky možnosti zadania sú vypnuté");

// File names in the order of their text numbers; the last is the general description.
const QStringList kTextFiles{"zadal.txt",    "zadavaj.txt",   "Priamka.txt",   "priamka2.txt",
                             "rovnobez.txt", "rovnobezb.txt", "rovnobez3.txt", "oznac.txt",
                             "hotovo.txt",   "moznosti.txt",  "help.txt"};

enum class TDamage { Missing, Empty, Undecodable, Huge, Folder };

// Bytes the code page leaves undefined, a NUL and a lone CR between plain words; three lines in all.
const QByteArray kUndecodable("Ahoj\x81\x83 sv\x00"
                              "et\r\n\x88\x90\x98\rko\xe1niec\r\n",
                              27);

// Every line 16 bytes long, so the line count is known.
QByteArray HugeText() {
    QByteArray text;
    text.reserve(kHugeSize);
    for (int i = 0; text.size() + 16 <= kHugeSize; ++i)
        text += QByteArray::number(i).rightJustified(14, '0') + "\r\n";
    return text;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList TextOf(const TFormText& window, int n) {
    return n < TFormText::kTextCount ? window.Texts[n] : window.GeneralText;
}

QString MemoText(const TForm1& f) {
    return f.FormText->Memo1->toPlainText();
}

// The window after start-up: its stage follows the automatic task and the enabled kinds.
void CheckStartStage(const TForm1& f, bool autoTask, bool someKind) {
    const bool taskSet = autoTask && someKind;
    QCOMPARE(f.Kocka->HasThreePoints(), taskSet);
    QCOMPARE(f.SpeedButtonpr->isEnabled(), taskSet);
    QCOMPARE(f.BitBtnurobvsetko->isEnabled(), taskSet);
    QCOMPARE(f.BitBtnGener->isEnabled(), !taskSet);
    QCOMPARE(MemoText(f).startsWith(kAllKindsOff), autoTask && !someKind);
}
} // namespace

Q_DECLARE_METATYPE(TDamage)

class tst_BadFiles : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void settingsFile_data();
    void settingsFile();
    void settingsFileIsFolder();
    void cannotWriteAtExit_data();
    void cannotWriteAtExit();
    void instructionFile_data();
    void instructionFile();

  private:
    QtMessageHandler PreviousHandler = nullptr;
    int FilesTried = 0;
};

namespace {
// The offscreen platform warns on every raise(), and the instruction window raises itself with each text.
QtMessageHandler Forward = nullptr;
void DropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support raise()"))
        Forward(type, context, text);
}
} // namespace

void tst_BadFiles::initTestCase() {
    Forward = PreviousHandler = qInstallMessageHandler(DropRaiseWarning);
}

void tst_BadFiles::cleanupTestCase() {
    qInstallMessageHandler(PreviousHandler);
    qInfo("%d bad files tried", FilesTried);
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
    ++FilesTried;
    TWatchdog watchdog(kHangLimit);
    watchdog.Progress(QTest::currentDataTag());
    TWindowFixture w(bytes);
    TForm1& f = *w.Form;
    const uint8_t kinds = bytes.size() < 2 ? 15 : uint8_t(bytes[0]);
    const uint8_t autoTask = bytes.size() < 2 ? 0 : uint8_t(bytes[1]);
    QCOMPARE(int(f.Settings->TaskKinds), int(kinds));
    QCOMPARE(int(f.Settings->AutoTask), int(autoTask));
    CheckStartStage(f, autoTask != 0, (kinds & 15) != 0);
    if (QTest::currentTestFailed())
        return;

    // "Zadanie" works with whatever kinds the file enabled.
    QTest::mouseClick(f.ButtonZmaz, Qt::LeftButton);
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    QCOMPARE(f.Kocka->HasThreePoints(), (kinds & 15) != 0);

    w.Form.reset();
    const char written[] = {char(kinds), char(autoTask)};
    QCOMPARE(w.SettingsFileBytes(), QByteArray(written, 2));
    QCOMPARE(w.Errors, QStringList());
}

void tst_BadFiles::settingsFileIsFolder() {
    ++FilesTried;
    TWatchdog watchdog(kHangLimit);
    TWindowFixture w(QByteArray(), false);
    QVERIFY(QDir(w.Dir.path()).mkdir(QStringLiteral("Tovmar.ini")));
    w.Form->FormCreate();
    QCOMPARE(int(w.Form->Settings->TaskKinds), 15);
    QCOMPARE(int(w.Form->Settings->AutoTask), 0);
    QCOMPARE(w.Errors, QStringList());
    w.Form.reset();
    QCOMPARE(w.Errors, QStringList{"Cannot create file " + w.SettingsPath()});
    QVERIFY(QFileInfo(w.SettingsPath()).isDir());
}

void tst_BadFiles::cannotWriteAtExit_data() {
    QTest::addColumn<bool>("removeFolder");
    QTest::newRow("a folder in place of the file") << false;
    QTest::newRow("the folder is gone") << true;
}

// The settings were read at start; the file cannot be created at exit: one error box names it.
void tst_BadFiles::cannotWriteAtExit() {
    QFETCH(bool, removeFolder);
    ++FilesTried;
    TWatchdog watchdog(kHangLimit);
    TWindowFixture w(QByteArray("\x03\x01", 2));
    QVERIFY(w.Form->Kocka->HasThreePoints());
    if (removeFolder) {
        QVERIFY(QDir(w.Dir.path()).removeRecursively());
    } else {
        QVERIFY(QFile::remove(w.SettingsPath()));
        QVERIFY(QDir(w.Dir.path()).mkdir(QStringLiteral("Tovmar.ini")));
    }
    QTest::mouseClick(w.Form->BitBtnurobvsetko, Qt::LeftButton); // the program goes on meanwhile
    w.Form.reset();
    QCOMPARE(w.Errors, QStringList{"Cannot create file " + w.SettingsPath()});
}

void tst_BadFiles::instructionFile_data() {
    QTest::addColumn<int>("text"); // 0..9, or 10 for the general description
    QTest::addColumn<TDamage>("damage");
    // Every file missing; every kind of damage on the texts shown first (the description and text 1) and
    // on the last shown (text 8, at the end of a task).
    for (int n = 0; n < kTextFiles.size(); ++n)
        QTest::newRow(qPrintable(kTextFiles[n] + " missing")) << n << TDamage::Missing;
    for (int n : {10, 1, 8}) {
        QTest::newRow(qPrintable(kTextFiles[n] + " empty")) << n << TDamage::Empty;
        QTest::newRow(qPrintable(kTextFiles[n] + " not Windows-1250")) << n << TDamage::Undecodable;
        QTest::newRow(qPrintable(kTextFiles[n] + " of 5 MB")) << n << TDamage::Huge;
        QTest::newRow(qPrintable(kTextFiles[n] + " a folder")) << n << TDamage::Folder;
    }
}

// The window starts with the damaged text, shows it where it belongs and goes through a whole task.
void tst_BadFiles::instructionFile() {
    QFETCH(int, text);
    QFETCH(TDamage, damage);
    ++FilesTried;
    TWatchdog watchdog(kHangLimit);
    watchdog.Progress(QTest::currentDataTag());
    TWindowFixture w(QByteArray("\x01\x00", 2), false); // tasks of the kind that only joins: always solved
    const QString path = QDir(w.Dir.path()).filePath(kTextFiles[text]);
    QVERIFY(QFile::remove(path));
    switch (damage) {
    case TDamage::Missing:
        break;
    case TDamage::Empty:
        QVERIFY(WriteFile(path, QByteArray()));
        break;
    case TDamage::Undecodable:
        QVERIFY(WriteFile(path, kUndecodable));
        break;
    case TDamage::Huge:
        QVERIFY(WriteFile(path, HugeText()));
        break;
    case TDamage::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    }
    TForm1& f = *w.Form;
    f.FormCreate();

    const bool unreadable = damage == TDamage::Missing || damage == TDamage::Folder;
    // One box names the text that was not found (a folder of that name is not a text).
    QCOMPARE(w.Errors.size(), unreadable ? 1 : 0);
    if (unreadable)
        QVERIFY2(w.Errors[0].split('\n').contains("    " + kTextFiles[text]), qPrintable(w.Errors[0]));
    const QStringList lines = TextOf(*f.FormText, text);
    switch (damage) {
    case TDamage::Missing:
    case TDamage::Empty:
    case TDamage::Folder:
        QCOMPARE(lines, QStringList());
        break;
    case TDamage::Undecodable:
        // Undefined bytes neither break nor end a line; what can be decoded is kept.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("Ahoj") && lines[0].endsWith("et"));
        QCOMPARE(lines[1].size(), 3);
        QCOMPARE(lines[2], QStringLiteral("koániec"));
        break;
    case TDamage::Huge:
        QCOMPARE(lines.size(), kHugeSize / 16);
        QCOMPARE(lines.last(), QString::number(kHugeSize / 16 - 1).rightJustified(14, '0'));
        break;
    }
    // The other texts are the real ones, however the damaged one fared.
    for (int n = 0; n < kTextFiles.size(); ++n)
        if (n != text)
            QVERIFY2(!TextOf(*f.FormText, n).isEmpty(), qPrintable(kTextFiles[n]));

    // The description at start, text 1 on the button, text 0 with the task, text 8 at its end.
    const auto shown = [&f](int n) { return TextOf(*f.FormText, n).join(QLatin1Char('\n')); };
    QCOMPARE(MemoText(f), shown(10));
    QTest::mouseClick(f.FormText->Button1, Qt::LeftButton);
    QCOMPARE(MemoText(f), shown(1));
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    QCOMPARE(MemoText(f), shown(0));
    QTest::mouseClick(f.BitBtnurobvsetko, Qt::LeftButton);
    QVERIFY(f.Kocka->SectionComplete());
    QCOMPARE(MemoText(f), shown(8));
    QTest::mouseClick(f.FormText->Button1, Qt::LeftButton);
    QCOMPARE(MemoText(f), shown(10));
    QCOMPARE(w.Errors.size(), unreadable ? 1 : 0); // told once, at start
}

QTEST_MAIN(tst_BadFiles)
#include "tst_bad_files.moc"
