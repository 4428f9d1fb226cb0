// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction window's modes, messages and text loading, and the program's own text files.
#include "test_main.h"
#include "test_files.h"
#include "raise_warning_filter.h"
#include "metatypes.h"
#include "marking_translator.h"
#include "instructions/instruction_window.h"
#include "platform/error_handler.h"
#include "platform/string_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <array>

namespace {
// The position in this array is the number of the text: it is cast to SituationText in apply() and
// indexes situationText(), texts and the "Text n" contents. ParallelWantLine is therefore
// rovnobezb.txt at 5, and Complete is hotovo.txt at 8. Reordering the names would break every
// check that uses a fixed number.
const std::array<QString, InstructionWindow::kTextCount> kTextFiles = {
    "zadal.txt",     "zadavaj.txt",   "Priamka.txt", "priamka2.txt", "rovnobez.txt",
    "rovnobezb.txt", "rovnobez3.txt", "oznac.txt",   "hotovo.txt",   "moznosti.txt",
};
// Kept apart from the numbered texts because it has no SituationText value. Totals over the whole
// set are therefore kTextCount + 1.
const QString kGeneralFile = "help.txt";

// Each caption and tip is named after the mode in which it is shown, but its words say where a
// click leads. In Situation mode the button offers the general description, and in General mode it
// offers the situation text.
const QString kSituationCaption = "Všeob. informácie";
const QString kSituationTip = "Zobraziť všeobecný popis ovládania";
const QString kGeneralCaption = "Podľa situácie";
const QString kGeneralTip = "Zobraziť pokyny pre momentálny stav";
// Used over both kinds of background, so the caption alone doesn't tell which mode a click goes
// back to.
const QString kMessageCaption = "Zrušiť";
const QString kMessageTip = "Stlačiť po prečítaní správy";
// The window adds this to the message only at endMessage(). The two line breaks leave one blank
// line before the instruction.
const QString kMessageEnd = "\n\nPo prečítaní stlačte Zrušiť.";

// Situation text n reads "Text n", the general description "Pomoc".
void writeTextSet(const QString& folder) {
    // The CRLF ending is removed on loading, so "Text 3\r\n" is expected back as the single line
    // "Text 3". The number lets a test see which file landed at which index.
    for (int n = 0; n < InstructionWindow::kTextCount; ++n)
        writeFile(QDir(folder).filePath(kTextFiles[n]), QByteArray("Text ") + QByteArray::number(n) + "\r\n");
    writeFile(QDir(folder).filePath(kGeneralFile), "Pomoc\r\n");
}

// The lookup goes by object name and gives null if no child has it, so the names set in the window
// and those used here must stay equal.
QPushButton* switchButton(const InstructionWindow& window) {
    return window.findChild<QPushButton*>(QStringLiteral("switchButton"));
}

QPlainTextEdit* textBox(const InstructionWindow& window) {
    return window.findChild<QPlainTextEdit*>(QStringLiteral("textBox"));
}

// Actions: "text:N", "general", "situation", "add:LINE", "end", "button" (a click on the switch button).
void apply(InstructionWindow& window, const QStringList& actions) {
    // Actions run strictly in order on the same window. A disabled button ignores a click, so
    // after "add:" an "end" has to come before "button" has any effect. "add:" with nothing after
    // it adds an empty line. QFAIL returns from this function only; the calling test runs on with
    // the failure recorded.
    for (const QString& action : actions) {
        if (action.startsWith("text:"))
            window.showText(SituationText(action.mid(5).toInt())); // by the files' order
        else if (action == "general")
            window.showGeneral();
        else if (action == "situation")
            window.showSituation();
        else if (action.startsWith("add:"))
            window.addMessage(action.mid(4));
        else if (action == "end")
            window.endMessage();
        else if (action == "button")
            QTest::mouseClick(switchButton(window), Qt::LeftButton);
        else
            QFAIL(qPrintable("unknown action " + action));
    }
}

// Removes a file placed beside the test program, also when a check fails.
struct RemoveAtExit {
    QString path;
    // Removing a file that doesn't exist merely returns false, so the guard can be set up before
    // the file is written, or when it never will be.
    ~RemoveAtExit() { QFile::remove(path); }
};
} // namespace

using Mode = InstructionWindow::Mode;

// Drives real InstructionWindow objects through their public calls and their switch button, then
// compares mode, captions, text, visibility and layout with the expected values. Qt Test runs
// init() before each data row, so a row starts with an empty error list and an empty temporary
// folder, into which most tests write a text set before building the window. Error reports are
// collected in a list instead of going to the previous reporter, which lets tests count them. The
// last tests read the program's own text files instead of made-up ones.
class tst_Instructions : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void modes_data();
    void modes();
    void controlPlaces_data();
    void controlPlaces();
    void messages_data();
    void messages();
    void showTextWhileCoveredOnlyRemembers_data();
    void showTextWhileCoveredOnlyRemembers();
    void visibility_data();
    void visibility();
    void cannotBeClosed();
    void controlsFollowSize_data();
    void controlsFollowSize();

    void missingTextFile_data();
    void missingTextFile();
    void emptyTextFile();
    void lookup_data();
    void lookup();
    void languageFolders_data();
    void languageFolders();
    void captionsFollowLanguageChange();
    void realDataWindow_data();
    void realDataWindow();
    void realDataFiles_data();
    void realDataFiles();

  private:
    // Reports received since the last init(), one entry for each call of the reporter, so its size
    // is the number of error boxes the user would have seen.
    QStringList errors;
    // The reporter in force before the tests, kept so that cleanupTestCase() can put it back.
    ErrorReporter oldReporter;
    // Replaced for each row; letting go of the old QTemporaryDir also deletes its folder and
    // files.
    std::unique_ptr<QTemporaryDir> dir;
    RaiseWarningFilter raiseWarnings;
};

// The reporter captures this object, so it must not stay installed after the object is gone;
// cleanupTestCase() takes it out again.
void tst_Instructions::initTestCase() {
    oldReporter = setErrorReporter([this](const QString& text) { errors << text; });
}

// Without a fresh folder, files written by one row could hide a missing file in the next.
void tst_Instructions::init() {
    errors.clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_Instructions::cleanupTestCase() {
    setErrorReporter(oldReporter);
}

// Each row's actions start from a new window in General mode, so a leading "button" means "go to
// Situation first". The button is expected to be disabled only while a message has been added and
// not yet ended.
void tst_Instructions::modes_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");

    // The window starts with the general description, situation text 0 remembered.
    QTest::newRow("start") << QStringList{} << Mode::General << kGeneralCaption << kGeneralTip << true
                           << "Pomoc";
    // In Situation mode a new text replaces the shown one at once, unlike in the General and
    // message modes.
    QTest::newRow("situation: showText") << QStringList{"button", "text:3"} << Mode::Situation
                                         << kSituationCaption << kSituationTip << true << "Text 3";
    QTest::newRow("situation: switch button") << QStringList{"button", "button"} << Mode::General
                                              << kGeneralCaption << kGeneralTip << true << "Pomoc";
    QTest::newRow("situation: showGeneral") << QStringList{"button", "general"} << Mode::General
                                            << kGeneralCaption << kGeneralTip << true << "Pomoc";
    QTest::newRow("situation: addMessage") << QStringList{"button", "add:Zle"} << Mode::MessageOverSituation
                                           << kMessageCaption << kMessageTip << false << "Zle";
    QTest::newRow("general: showText")
        << QStringList{"text:4"} << Mode::General << kGeneralCaption << kGeneralTip << true << "Pomoc";
    QTest::newRow("general: switch button") << QStringList{"text:4", "button"} << Mode::Situation
                                            << kSituationCaption << kSituationTip << true << "Text 4";
    QTest::newRow("general: showSituation") << QStringList{"situation"} << Mode::Situation
                                            << kSituationCaption << kSituationTip << true << "Text 0";
    QTest::newRow("general: addMessage") << QStringList{"add:Zle"} << Mode::MessageOverGeneral
                                         << kMessageCaption << kMessageTip << false << "Zle";
    QTest::newRow("message over situation: endMessage")
        << QStringList{"button", "add:Zle", "end"} << Mode::MessageOverSituation << kMessageCaption
        << kMessageTip << true << "Zle" + kMessageEnd;
    // Text 6 is only remembered: the message stays in view, still open, so there is no closing
    // instruction and the button stays disabled.
    QTest::newRow("message over situation: showText")
        << QStringList{"button", "add:Zle", "text:6"} << Mode::MessageOverSituation << kMessageCaption
        << kMessageTip << false << "Zle";
    // Text 2 is on view when the message covers it, and text 5 arrives while it is covered. The
    // click returns to Situation with the latest text, "Text 5", not the one that was covered.
    QTest::newRow("message over situation: switch button")
        << QStringList{"button", "text:2", "add:Zle", "end", "text:5", "button"} << Mode::Situation
        << kSituationCaption << kSituationTip << true << "Text 5";
    QTest::newRow("message over general: endMessage")
        << QStringList{"add:Zle", "end"} << Mode::MessageOverGeneral << kMessageCaption << kMessageTip << true
        << "Zle" + kMessageEnd;
    // A line added after the end starts a new message: "Zle" is dropped, its closing instruction
    // goes too, and the button is disabled again.
    QTest::newRow("message over general: addMessage after end")
        << QStringList{"add:Zle", "end", "add:Iné"} << Mode::MessageOverGeneral << kMessageCaption
        << kMessageTip << false << "Iné";
    // Text 7 was remembered under the general description, but closing the message must lead back
    // to General, so "Pomoc" is expected.
    QTest::newRow("message over general: switch button")
        << QStringList{"text:7", "add:Zle", "end", "button"} << Mode::General << kGeneralCaption
        << kGeneralTip << true << "Pomoc";
    // The second message arrives while the first is ended but still shown. The way back must
    // remain the mode under the first message, here Situation. No "text:" action was given, so
    // text 0 appears.
    QTest::newRow("message over situation: second message keeps the way back")
        << QStringList{"button", "add:Zle", "end", "add:Iné", "end", "button"} << Mode::Situation
        << kSituationCaption << kSituationTip << true << "Text 0";
    QTest::newRow("message over general: second message keeps the way back")
        << QStringList{"add:Zle", "end", "add:Iné", "end", "button"} << Mode::General << kGeneralCaption
        << kGeneralTip << true << "Pomoc";
}

// The files have to be there before the window is built, because it loads its texts in the
// constructor. QTEST compares a value with the named column of the current row.
void tst_Instructions::modes() {
    QFETCH(QStringList, actions);
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());

    apply(window, actions);

    QTEST(window.mode(), "mode");
    QTEST(switchButton(window)->text(), "caption");
    QTEST(switchButton(window)->toolTip(), "tip");
    QTEST(switchButton(window)->isEnabled(), "enabled");
    QTEST(window.shownText(), "text");
    // A complete text set must not cause a report.
    QVERIFY(errors.isEmpty());
}

void tst_Instructions::messages_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("text");

    // Lines are joined with a single line break, and the closing instruction comes once, after the
    // last of them.
    QTest::newRow("two lines") << QStringList{"add:Prvý riadok", "add:Druhý riadok", "end"}
                               << "Prvý riadok\nDruhý riadok" + kMessageEnd;
    QTest::newRow("replaces an ended message")
        << QStringList{"add:Stará", "end", "add:Prvý riadok", "add:Druhý riadok", "end"}
        << "Prvý riadok\nDruhý riadok" + kMessageEnd;
    // An empty first line still begins a message and is kept, giving "\nRiadok" before the closing
    // instruction. Whether a message is under way can't be judged by its text being empty.
    QTest::newRow("begins with an empty line")
        << QStringList{"add:", "add:Riadok", "end"} << "\nRiadok" + kMessageEnd;
}

void tst_Instructions::messages() {
    QFETCH(QStringList, actions);
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());
    // Puts the window in Situation mode first, which is why every row ends in
    // MessageOverSituation.
    QTest::mouseClick(switchButton(window), Qt::LeftButton);

    apply(window, actions);

    QTEST(window.shownText(), "text");
    QVERIFY(window.messageEnded());
    QVERIFY(switchButton(window)->isEnabled());
    QCOMPARE(window.mode(), Mode::MessageOverSituation);
}

// Whatever covers the situation text, "uncover" has to bring it back into view. An open message
// needs "end" before the click. A message over General needs two clicks: the first returns to the
// general description, the second goes to the situation text.
void tst_Instructions::showTextWhileCoveredOnlyRemembers_data() {
    QTest::addColumn<QStringList>("cover");
    QTest::addColumn<QStringList>("uncover");

    QTest::newRow("general description") << QStringList{} << QStringList{"button"};
    QTest::newRow("message from situation")
        << QStringList{"button", "add:Zle"} << QStringList{"end", "button"};
    QTest::newRow("message from general") << QStringList{"add:Zle", "end"} << QStringList{"button", "button"};
}

void tst_Instructions::showTextWhileCoveredOnlyRemembers() {
    QFETCH(QStringList, cover);
    QFETCH(QStringList, uncover);
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());
    apply(window, cover);
    // Taken after covering and before showText(), so the comparisons below show that the call
    // changed neither mode nor visible text.
    const Mode mode = window.mode();
    const QString shown = window.shownText();

    window.showText(SituationText::ParallelWantLine);

    // currentText() gives the remembered text even though another one is on view.
    QCOMPARE(window.currentText(), SituationText::ParallelWantLine);
    QCOMPARE(window.mode(), mode);
    QCOMPARE(window.shownText(), shown);
    apply(window, uncover);
    QCOMPARE(window.mode(), Mode::Situation);
    QCOMPARE(window.shownText(), "Text 5");
}

// Tells which calls bring a hidden window back. showText() does so only in Situation mode, where
// the new text would be seen; messages don't, in any mode tried here; an explicit showGeneral() or
// showSituation() does.
void tst_Instructions::visibility_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("whileHidden");
    QTest::addColumn<bool>("visible");

    QTest::newRow("showText on situation shows") << QStringList{"button"} << QStringList{"text:2"} << true;
    QTest::newRow("showText on general stays hidden") << QStringList{} << QStringList{"text:2"} << false;
    QTest::newRow("message stays hidden") << QStringList{"button"} << QStringList{"add:Zle", "end"} << false;
    QTest::newRow("showGeneral shows") << QStringList{"button"} << QStringList{"general"} << true;
    QTest::newRow("showSituation shows") << QStringList{} << QStringList{"situation"} << true;
}

void tst_Instructions::visibility() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, whileHidden);
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());
    // The window is visible straight after construction, with no call of show().
    QVERIFY(window.isVisible());
    // These actions must come before hide(), since some of them would show the window again.
    apply(window, before);
    window.hide();

    apply(window, whileHidden);

    QTEST(window.isVisible(), "visible");
}

void tst_Instructions::cannotBeClosed() {
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());

    // close() returns false when the window refuses the close event, and the window then has to
    // stay on screen.
    QVERIFY(!window.close());

    QVERIFY(window.isVisible());
    const Qt::WindowFlags flags = window.windowFlags();
    // Only the close button is absent from the title bar; minimizing and maximizing stay
    // available.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QCOMPARE(window.windowTitle(), "Inštrukcie");
}

void tst_Instructions::controlsFollowSize_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("size");

    // QSize() is invalid, which makes the test skip the resize and check the size and position the
    // window chooses itself.
    QTest::newRow("initial") << QSize() << QSize(198, 437);
    QTest::newRow("larger") << QSize(320, 600) << QSize(320, 600);
    // A request for 20 x 30 is raised to the minimum of 100 x 150.
    QTest::newRow("below the minimum") << QSize(20, 30) << QSize(100, 150);
}

void tst_Instructions::controlsFollowSize() {
    QFETCH(QSize, requested);
    QFETCH(QSize, size);
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());
    if (requested.isValid())
        window.resize(requested);

    // A resize and the layout after it may take effect only once events are processed, so these
    // comparisons are retried for a while before they fail.
    QTRY_COMPARE(window.size(), size);
    // 36 pixels below the button, 7 between the text box and the button, as in the initial layout.
    // The position and height as laid out; the width grows to the longest caption (at least the laid-out 97).
    QTRY_COMPARE(switchButton(window)->geometry().topLeft(), QPoint(8, size.height() - 69));
    QCOMPARE(switchButton(window)->height(), 33);
    QVERIFY(switchButton(window)->width() >= 97);
    // At the initial height of 437 the button starts at 437 - 69 = 368 and ends at 401, leaving 36
    // pixels below it. The text box is 437 - 76 = 361 high, leaving 7 above the button.
    QCOMPARE(textBox(window)->geometry(), QRect(0, 0, size.width(), size.height() - 76));
    if (!requested.isValid())
        QCOMPARE(window.pos(), QPoint(3, 130));
}

void tst_Instructions::missingTextFile_data() {
    QTest::addColumn<QStringList>("missing");

    QTest::newRow("first text") << QStringList{kTextFiles[0]};
    QTest::newRow("middle text") << QStringList{kTextFiles[2]};
    QTest::newRow("general description") << QStringList{kGeneralFile};
    QTest::newRow("several") << QStringList{kTextFiles[1], kTextFiles[6], kGeneralFile};
    QStringList all(kTextFiles.begin(), kTextFiles.end());
    // The general description joins the ten numbered texts here, so this row leaves the folder
    // empty.
    QTest::newRow("all eleven") << (all << kGeneralFile);
}

// One box names every missing file and every folder searched; the window loads the rest and goes on.
void tst_Instructions::missingTextFile() {
    QFETCH(QStringList, missing);
    const QDir data(TOVMAR_DATA_DIR);
    QStringList names(kTextFiles.begin(), kTextFiles.end());
    names << kGeneralFile;
    // Copies the program's own files except those listed as missing, so the loaded texts can be
    // compared with the originals in the data folder.
    for (const QString& name : names)
        if (!missing.contains(name))
            QVERIFY(QFile::copy(data.filePath(name), QDir(dir->path()).filePath(name)));

    // No text file may lie beside the test program or in ../share/tovmar: the window would find it
    // there and a "missing" file would not be missing.
    InstructionWindow window(nullptr, dir->path());

    // One report in total, however many files are missing.
    QCOMPARE(errors.size(), 1);
    const QStringList lines = errors[0].split('\n');
    QVERIFY2(lines[0].startsWith("Nenašli sa"), qPrintable(errors[0]));
    const QDir program(QCoreApplication::applicationDirPath());
    // The message is expected to hold cleaned absolute paths, so the ".." is resolved here: a
    // program in /a/bin searches /a/share/tovmar.
    const QStringList folders = {QDir(dir->path()).absolutePath(), program.absolutePath(),
                                 QDir::cleanPath(program.absoluteFilePath("../share/tovmar"))};
    // Checked in both directions: a missing name must have its own line, indented by four spaces,
    // and a name that was found must not.
    for (const QString& name : names)
        QVERIFY2(lines.contains("    " + name) == missing.contains(name),
                 qPrintable(name + '\n' + errors[0]));
    for (const QString& folder : folders)
        QVERIFY2(lines.contains("    " + QDir::toNativeSeparators(folder)),
                 qPrintable(folder + '\n' + errors[0]));
    // A missing file leaves an empty list at its own index, and the texts after it don't move up.
    for (int n = 0; n < InstructionWindow::kTextCount; ++n)
        QCOMPARE(window.situationText(n), missing.contains(kTextFiles[n])
                                              ? QStringList{}
                                              : loadStringList(data.filePath(kTextFiles[n])));
    QCOMPARE(window.generalText(),
             missing.contains(kGeneralFile) ? QStringList{} : loadStringList(data.filePath(kGeneralFile)));
    // Even without the general description the window opens in General mode; the text box is then
    // simply empty.
    QCOMPARE(window.mode(), Mode::General);
    QCOMPARE(switchButton(window)->text(), kGeneralCaption);
    QVERIFY(window.isVisible());
    QCOMPARE(window.shownText(), window.generalText().join('\n'));
}

void tst_Instructions::emptyTextFile() {
    writeTextSet(dir->path());
    // An empty file counts as found, so it gives an empty text and no report, unlike a missing
    // one.
    writeFile(QDir(dir->path()).filePath("hotovo.txt"), {});
    InstructionWindow window(nullptr, dir->path());
    // showText() displays a text at once only in Situation mode, so the window is switched there
    // first.
    QTest::mouseClick(switchButton(window), Qt::LeftButton);

    window.showText(SituationText::Complete);

    QVERIFY(errors.isEmpty());
    QCOMPARE(window.situationText(8), QStringList{});
    QCOMPARE(window.shownText(), QString());
}

// The places are searched in the order text folder, program folder, ../share/tovmar, and the first
// hit wins. Each place holds a different text, so the result tells where the file came from. With
// folderIsCurrent the window gets no folder and has to look in the current one.
void tst_Instructions::lookup_data() {
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("folderIsCurrent");
    QTest::addColumn<QStringList>("text");

    QTest::newRow("only in text folder") << true << false << false << false << QStringList{"Z priečinka"};
    QTest::newRow("only beside program") << false << true << false << false << QStringList{"Pri programe"};
    QTest::newRow("only in ../share/tovmar") << false << false << true << false << QStringList{"Inštalované"};
    QTest::newRow("in both: folder wins") << true << true << false << false << QStringList{"Z priečinka"};
    QTest::newRow("in both: current folder wins")
        << true << true << false << true << QStringList{"Z priečinka"};
    QTest::newRow("current folder, else beside program")
        << false << true << true << true << QStringList{"Pri programe"};
    QTest::newRow("beside program before ../share/tovmar")
        << false << true << true << false << QStringList{"Pri programe"};
    QTest::newRow("nowhere") << false << false << false << false << QStringList{};
}

void tst_Instructions::lookup() {
    QFETCH(bool, inFolder);
    QFETCH(bool, besideProgram);
    QFETCH(bool, installed);
    QFETCH(bool, folderIsCurrent);
    const QString name = "oznac.txt";
    writeTextSet(dir->path());
    // Only this file moves between the places. The others stay in the text folder, so at most one
    // name can be missing.
    QFile::remove(QDir(dir->path()).filePath(name));
    // The contents are bytes in Windows-1250, where E8 is "č"; the loader has to turn them into "Z
    // priečinka".
    if (inFolder)
        writeFile(QDir(dir->path()).filePath(name), "Z prie\xE8inka\r\n");
    const QString programSide = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // Checked before the guard below exists, so a file that was already there is reported and not
    // deleted.
    QVERIFY2(!QFile::exists(programSide), "a text file was left beside the test program");
    RemoveAtExit removeProgramSide{programSide};
    if (besideProgram)
        writeFile(programSide, "Pri programe\r\n");
    // Where an installed tree keeps the texts, relative to the program.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installedFolder = QDir::cleanPath(program.absoluteFilePath("../share/tovmar"));
    QVERIFY2(!QFileInfo::exists(installedFolder), "a text folder was left at ../share/tovmar");
    // rmpath() removes the folder and then its parents as long as they are empty, so a share
    // folder created here goes too, while one with other contents stays.
    struct RemoveFolders {
        QString path;
        ~RemoveFolders() { QDir().rmpath(path); }
    } removeInstalledFolder{installedFolder};
    const QString installedSide = QDir(installedFolder).filePath(name);
    // Locals are destroyed in reverse order, so this guard deletes the file first and the folder
    // is empty when its own guard runs.
    RemoveAtExit removeInstalledSide{installedSide}; // before its folder
    if (installed) {
        QVERIFY(QDir().mkpath(installedFolder));
        writeFile(installedSide, "In\x9Atalovan\xE9\r\n");
    }
    const QString oldCurrent = QDir::currentPath();
    if (folderIsCurrent)
        QVERIFY(QDir::setCurrent(dir->path()));

    InstructionWindow window(nullptr, folderIsCurrent ? QString() : dir->path());
    // Restored straight after construction, when the texts are already loaded, and before any
    // check that could leave the function early with the current folder still changed.
    QDir::setCurrent(oldCurrent);

    QTEST(window.situationText(7), "text");
    // The neighbouring text still comes from the text folder, so the search is made for each file
    // and not once for the whole set.
    QCOMPARE(window.situationText(6), QStringList{"Text 6"});
    // The condition covers all three flags, since || binds tighter than ?:. One report is expected
    // only when the file is in none of the places.
    QCOMPARE(errors.size(), inFolder || besideProgram || installed ? 0 : 1);
    if (!errors.isEmpty())
        QVERIFY2(errors[0].split('\n').contains("    " + name), qPrintable(errors[0]));
}

void tst_Instructions::languageFolders_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("writtenIn"); // the subfolder of the text folder that holds the texts
    QTest::addColumn<QString>("searched");  // the subfolder of each folder searched
    QTest::addColumn<bool>("found");

    QTest::newRow("sk: the folder itself") << "sk"
                                           << ""
                                           << "" << true;
    QTest::newRow("cs: its subfolder") << "cs"
                                       << "cs"
                                       << "cs" << true;
    QTest::newRow("en: its subfolder") << "en"
                                       << "en"
                                       << "en" << true;
    // The Slovak set lies in the folder itself, yet a search for "cs" looks only in cs/ and finds
    // nothing.
    QTest::newRow("cs without cs/: the Slovak texts are not taken") << "cs"
                                                                    << ""
                                                                    << "cs" << false;
    QTest::newRow("en with only cs/") << "en"
                                      << "cs"
                                      << "en" << false;
    QTest::newRow("sk does not look into en/") << "sk"
                                               << "en"
                                               << "" << false;
}

// Each language has its texts in its own subfolder of every folder searched; a language without them reports
// every one missing rather than showing another language's.
void tst_Instructions::languageFolders() {
    QFETCH(QString, language);
    QFETCH(QString, writtenIn);
    QFETCH(QString, searched);
    QFETCH(bool, found);
    const QDir folder(dir->path());
    // An empty writtenIn stands for the folder itself; mkpath(".") succeeds because that folder
    // exists.
    QVERIFY(folder.mkpath(writtenIn.isEmpty() ? "." : writtenIn));
    writeTextSet(folder.absoluteFilePath(writtenIn));

    const QDir program(QCoreApplication::applicationDirPath());
    // The language subfolder is added to each of the three bases and their order is kept. For "en"
    // that gives en/ in the text folder, then beside the program, then in ../share/tovmar.
    QStringList expected;
    for (const QString& base : {folder.absolutePath(), program.absolutePath(),
                                QDir::cleanPath(program.absoluteFilePath("../share/tovmar"))})
        expected << (searched.isEmpty() ? base : QDir(base).absoluteFilePath(searched));
    QCOMPARE(textFolders(dir->path(), language), expected);

    const TextSet set = loadTextSet(dir->path(), language);
    QCOMPARE(set.folders, expected);
    QCOMPARE(set.complete(), found);
    // Either the whole set is found or none of it: the ten situation texts and the general
    // description make 11 missing names.
    QCOMPARE(set.missing.size(), found ? 0 : InstructionWindow::kTextCount + 1);
    QCOMPARE(set.texts[7], found ? QStringList{"Text 7"} : QStringList{});
    QCOMPARE(set.generalText, found ? QStringList{"Pomoc"} : QStringList{});
    // The message must name the folder with the language subfolder, not just its base, in the
    // platform's notation.
    if (!found)
        QVERIFY2(
            missingTextsMessage(set).split('\n').contains("    " + QDir::toNativeSeparators(expected[0])),
            qPrintable(missingTextsMessage(set)));
}

// Every caption of the window is set again when the language changes, in whichever mode it is.
void tst_Instructions::captionsFollowLanguageChange() {
    writeTextSet(dir->path());
    InstructionWindow window(nullptr, dir->path());
    MarkingTranslator translator({"InstructionWindow"});
    // The window was built before the translator went in, so marked captions can only come from
    // setting them again.
    translator.install();

    QCOMPARE(window.windowTitle(), MarkingTranslator::marked("Inštrukcie"));
    QCOMPARE(switchButton(window)->text(), MarkingTranslator::marked(kGeneralCaption));
    QCOMPARE(switchButton(window)->toolTip(), MarkingTranslator::marked(kGeneralTip));
    window.showSituation();
    QCOMPARE(switchButton(window)->text(), MarkingTranslator::marked(kSituationCaption));
    window.addMessage("Správa");
    window.endMessage();
    QCOMPARE(switchButton(window)->text(), MarkingTranslator::marked(kMessageCaption));
    // Only the end of the text is compared, because the message line itself is the caller's text
    // and comes before the instruction.
    QVERIFY(window.shownText().endsWith(MarkingTranslator::marked("Po prečítaní stlačte Zrušiť.")));
    // Wide enough for the longer captions too.
    QVERIFY(switchButton(window)->width() >= switchButton(window)->sizeHint().width());

    // The ended message is still on view, so its caption and tip must return, not those of the
    // mode underneath. The button must also stay enabled: setting the captions again may not
    // reopen the message.
    translator.remove();
    QCOMPARE(window.windowTitle(), QString("Inštrukcie"));
    QCOMPARE(switchButton(window)->text(), kMessageCaption);
    QCOMPARE(switchButton(window)->toolTip(), kMessageTip);
    QVERIFY(switchButton(window)->isEnabled());
}

void tst_Instructions::realDataWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("sk") << "sk";
    QTest::newRow("cs") << "cs";
    QTest::newRow("en") << "en";
}

void tst_Instructions::realDataWindow() {
    QFETCH(QString, language);
    InstructionWindow window(nullptr, TOVMAR_DATA_DIR, language);

    // A missing file would be reported, so an empty list means each language's set is complete.
    // The loop after it also rules out files without any text.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    for (int n = 0; n < InstructionWindow::kTextCount; ++n)
        QVERIFY2(!window.situationText(n).isEmpty(), qPrintable(kTextFiles[n]));
    QVERIFY(!window.generalText().isEmpty());
    // Not the Slovak texts in another language's place.
    if (language != "sk")
        QVERIFY(window.generalText() != loadStringList(QDir(TOVMAR_DATA_DIR).filePath(kGeneralFile)));
}

void tst_Instructions::realDataFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language"); // empty for the Slovak texts in data/ itself
    // Three folders with eleven files each give 33 rows, named like "cs/oznac.txt"; Slovak names
    // have no prefix.
    for (const QString& language : {QString(), QString("cs"), QString("en")}) {
        const QString folder = language.isEmpty() ? QString() : language + '/';
        for (const QString& name : kTextFiles)
            QTest::newRow(qPrintable(folder + name)) << folder + name << language;
        QTest::newRow(qPrintable(folder + kGeneralFile)) << folder + kGeneralFile << language;
    }
}

void tst_Instructions::realDataFiles() {
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QString path = QDir(TOVMAR_DATA_DIR).filePath(file);
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();

    QVERIFY(!loadStringList(path).isEmpty());
    // A line feed without a carriage return raises the first count above the second.
    QVERIFY2(bytes.count('\n') == bytes.count("\r\n"), "every line must end with CRLF");
    if (!language.isEmpty()) {
        // The texts added later are UTF-8, without the mark that older editors would show as "ï»¿".
        QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "the file must not begin with a byte order mark");
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "the file must be in UTF-8");
        // Rules out U+0080 to U+009F, which are control characters. Line breaks lie below that
        // range and pass.
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0xA0 || c.unicode() < 0x80, "control character in the text");
        // Read as UTF-8, not taken for Windows-1250.
        QCOMPARE(loadStringList(path).join("\r\n") + "\r\n", text);
        return;
    }
    // Slovak text saved as UTF-8 by mistake would decode without errors.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder's result is lazy: the bytes are decoded when it is converted to QString. The
    // variable is never read, but without it hasError() would have nothing to report.
    [[maybe_unused]] const QString asUtf8 = utf8(bytes);
    // An accented letter in Windows-1250 is normally invalid as UTF-8: E8 must be followed by
    // continuation bytes, and "i" isn't one. A file with plain ASCII only would decode cleanly and
    // fail here, so each Slovak file needs at least one accented letter.
    QVERIFY2(utf8.hasError(), "the file must be in Windows-1250, not UTF-8");
    // Windows-1250 also puts letters in the bytes 80 to 9F, but they decode above U+00A0, as 9A
    // does to U+0161 "š", and pass.
    for (QChar c : decodeWindows1250(bytes))
        QVERIFY2(c.unicode() >= 0xA0 || c.unicode() < 0x80, "undefined or control byte in the text");
}

// The text fills the window above the switch button, which keeps its distance from the bottom edge and one
// width, at least 97 pixels, whatever its caption (window pixels).
void tst_Instructions::controlPlaces_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << QSize(198, 437);
    QTest::newRow("taller and wider") << QSize(320, 600);
    QTest::newRow("smallest") << QSize(100, 150);
}

void tst_Instructions::controlPlaces() {
    QFETCH(QSize, size);
    // No texts are written for this test, so the window reports them missing into the collected
    // list, which isn't checked here. The layout has to hold without any text.
    InstructionWindow window(nullptr, dir->path());
    window.resize(size);
    window.show();
    // Lets the pending resize and layout finish before the positions are read.
    QApplication::processEvents();
    QCOMPARE(window.size(), size);
    const auto* text = window.findChild<QWidget*>(QStringLiteral("textBox"));
    const auto* button = window.findChild<QWidget*>(QStringLiteral("switchButton"));
    // Measured under the general mode's caption and compared again at the end under the message
    // caption. A button that took its width from the current caption would fail there.
    const QRect place = button->geometry();
    QCOMPARE(place.topLeft(), QPoint(8, size.height() - 69));
    QCOMPARE(place.height(), 33);
    QVERIFY(place.width() >= 97);
    QCOMPARE(text->geometry(), QRect(0, 0, size.width(), size.height() - 76));
    window.showSituation();
    window.addMessage(QStringLiteral("správa"));
    window.endMessage();
    QApplication::processEvents();
    QCOMPARE(button->geometry(), place);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc has to be included after it.
TOVMAR_TEST_MAIN(tst_Instructions)
#include "tst_instructions.moc"
