// SPDX-License-Identifier: GPL-3.0-or-later
// A student's and a teacher's work is a document: quitting or opening asks before unsaved work is lost, a new
// task never writes into the previous task's file, the title names the file, and the file dialogs start where
// the user last was.
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "modal_answers.h"
#include "window_fixture.h"

#include "construction/construction.h"
#include "tutor/tutor.h"
#include "scene/scene.h"
#include "settings/preferences.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>

namespace {
// Ways of putting work into a window's document. The data tables choose one per row and doWork()
// carries it out through the same clicks a user would make.
enum class Work { PointsByHand, SolvedTask, LineByHand };

// Settings bytes: every task kind, without and with the automatic task.
const QByteArray kManualTasks("\x0f\x00", 2);
// The explicit length matters for this pair: the value above ends in a zero byte, where a
// QByteArray built without a length would stop.
const QByteArray kAutomaticTasks("\x0f\x01", 2);

// Works through clicks on the picture and the buttons, and ends each case by checking that the
// work really arrived. QCOMPARE and QVERIFY return only from this helper when they fail: the test
// is marked failed, but its caller goes on.
void doWork(WindowFixture& w, Work work) {
    switch (work) {
    case Work::PointsByHand:
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
        QCOMPARE(w.form->document().construction().givenCount(), 2);
        return;
    case Work::SolvedTask:
        // The task comes first, since it supplies the given points from which the solver works.
        w.clickButton("taskButton");
        w.clickButton("solveAllButton");
        QVERIFY(w.form->tutor()->sectionComplete());
        return;
    case Work::LineByHand: {
        for (const Vector3& p : kGiven)
            w.clickPicture(w.pixelOf(p));
        // The line tool is chosen only after the given points are placed, because the picture
        // clicks that follow are meant as the two ends of a line.
        w.clickButton("lineToolButton");
        // Held by reference so that the line count below is read from the construction as the
        // clicks changed it. A copy taken here would still show the state before them.
        const Construction& c = w.form->document().construction();
        w.clickPicture(w.pixelOf(c.sectionPoint(0).position));
        w.clickPicture(w.pixelOf(c.sectionPoint(1).position));
        QCOMPARE(c.lines().size(), size_t(1));
        return;
    }
    }
}

// Qt delivers shortcuts only to the active window, so tests call this before sending keys to the
// form. A timeout is recorded as a failure here, and the calling test then continues.
void activateMainWindow(WindowFixture& w) {
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one give
// the same result.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The title as the window system gets it, the modified mark resolved.
QString shownTitle(const WindowFixture& w) {
    // windowHandle() is null until the widget has a native window, so the form must have one by
    // now. QWidget::windowTitle() would not do, as it returns the text with its [*] placeholder
    // still in it.
    return w.form->windowHandle()->title();
}
} // namespace

// Lets Work be a column type for addColumn() and QFETCH. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Work)

class tst_UnsavedWork : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row of
    // that table. Renaming one of the two breaks the pair.
    void quittingAsks_data();
    void quittingAsks();
    void untouchedTaskIsNotAsked_data();
    void untouchedTaskIsNotAsked();
    void openingAsks();
    void newTaskKeepsWork();
    void replacingTheTaskAsks_data();
    void replacingTheTaskAsks();
    void newTaskIsUntitled_data();
    void newTaskIsUntitled();
    void titleNamesFile();
    void dialogsRememberFolders();
    void apparentCrossingsOption();
};

// Ctrl+Q with work never saved: the question, and each answer does what it says.
void tst_UnsavedWork::quittingAsks_data() {
    // QFETCH finds a column by its name and checks its type, so both must match the variables
    // fetched in quittingAsks().
    QTest::addColumn<Work>("work");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("chooseFile"); // "Uložiť" leads to the save dialog: choose a file or cancel it
    QTest::addColumn<bool>("closed");
    // No save dialog follows this answer, so the file answer queued behind it stays unused.
    QTest::newRow("points, Zrušiť") << Work::PointsByHand << "Zrušiť" << false << false;
    QTest::newRow("solved, Neuložiť") << Work::SolvedTask << "Neuložiť" << false << true;
    QTest::newRow("solved, Uložiť") << Work::SolvedTask << "Uložiť" << true << true;
    // Cancelling the save dialog has to cancel quitting too: nothing was written, so closing now
    // would lose the line.
    QTest::newRow("line, Uložiť, dialog cancelled") << Work::LineByHand << "Uložiť" << false << false;
}

void tst_UnsavedWork::quittingAsks() {
    QFETCH(Work, work);
    QFETCH(QString, answer);
    QFETCH(bool, chooseFile);
    QFETCH(bool, closed);
    // Starts without given points. With the automatic task they would already be in place, and the
    // count of 2 in doWork() would not hold.
    WindowFixture w(kManualTasks);
    w.askAboutUnsavedWork();
    doWork(w, work);
    QVERIFY(w.form->document().isModified());
    // A copy, not a reference: it is the state that the window, and later the file, are compared
    // with.
    const Construction before = w.form->document().construction();
    const QString path = w.dir.filePath(QStringLiteral("praca.tovmar"));
    QString question;
    // Answers are used in order, first for the question and then for the save dialog. The text is
    // read before the button is clicked, because the click closes the box. If something other than
    // a message box appears, question stays empty and the comparison below fails.
    ModalAnswers answers({[&question, answer](QWidget* box) {
                              if (auto* message = qobject_cast<QMessageBox*>(box))
                                  question = message->text();
                              // clickButton() only builds the answer; the second pair of
                              // parentheses applies it to this box.
                              ModalAnswers::clickButton(answer)(box);
                          },
                          chooseFile ? ModalAnswers::chooseFile(path) : ModalAnswers::cancelFile()});
    activateMainWindow(w);
    // The dialogs run their own event loops inside this call, so the answers must be queued
    // beforehand, and the checks below see the final state.
    QTest::keyClick(w.form.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(question, QStringLiteral("Konštrukcia nie je uložená. Uložiť ju?"));
    // The form is still there to be asked after closing, since the fixture holds it and closing
    // merely hides it.
    QCOMPARE(w.form->isVisible(), !closed);
    // Holds for each answer, "Neuložiť" included: quitting without saving does not clear the
    // construction.
    QVERIFY(w.form->document().construction() == before);
    QCOMPARE(QFileInfo::exists(path), chooseFile);
    if (chooseFile) {
        // A second window reads the file, so the comparison is with what reached the disk and not
        // with the first window's memory.
        WindowFixture reader;
        QVERIFY(reader.form->openFile(path));
        QVERIFY(reader.form->document().construction() == before);
    }
}

// The automatic task at start is nobody's work; "Nová kocka" and "Zadanie" ask nothing either.
void tst_UnsavedWork::untouchedTaskIsNotAsked_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("buttons"); // clicked before closing, ' '-separated
    QTest::newRow("automatic task at start") << kAutomaticTasks << QByteArray();
    QTest::newRow("empty cube") << kManualTasks << QByteArray();
    QTest::newRow("Zadanie, Nová kocka") << kManualTasks << QByteArray("taskButton newCubeButton");
    // The second click replaces a task that the first one set by itself, which must not count as
    // work either.
    QTest::newRow("Nová kocka twice, automatic task")
        << kAutomaticTasks << QByteArray("newCubeButton newCubeButton");
}

void tst_UnsavedWork::untouchedTaskIsNotAsked() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, buttons);
    WindowFixture w(settings);
    w.askAboutUnsavedWork();
    // Expected to stay unused. Should a question appear, it is cancelled instead of blocking the
    // test, and the count of answers gives it away.
    ModalAnswers answers({ModalAnswers::clickButton(QStringLiteral("Zrušiť"))});
    // Splitting an empty array gives one empty name rather than an empty list, so the rows without
    // buttons need the check for emptiness.
    for (const QByteArray& name : buttons.split(' '))
        if (!name.isEmpty())
            w.clickButton(name.constData());
    // Checked before closing as well, so that a question asked by a button is told apart from one
    // asked by close().
    QCOMPARE(answers.answered(), 0);
    QVERIFY(!w.form->document().isModified());
    QVERIFY(w.form->close()); // a question would have been cancelled
    QCOMPARE(answers.answered(), 0);
}

void tst_UnsavedWork::openingAsks() {
    WindowFixture w(kManualTasks);
    w.askAboutUnsavedWork();
    doWork(w, Work::SolvedTask);
    const Construction before = w.form->document().construction();
    // The second answer is there for a file dialog that should not open. If it did, it would be
    // cancelled and the count would be 2.
    ModalAnswers answers({ModalAnswers::clickButton(QStringLiteral("Zrušiť")), ModalAnswers::cancelFile()});
    w.form->findChild<QAction*>(QStringLiteral("openAction"))->trigger();
    QCOMPARE(answers.answered(), 1); // no file dialog after "Zrušiť"
    QVERIFY(w.form->document().construction() == before);
    QVERIFY(w.form->document().isModified());
}

// A student's steps on the pyramid, Ctrl+N, "Uložiť": the file holds the steps, not the new empty pyramid,
// and quitting afterwards asks nothing.
void tst_UnsavedWork::newTaskKeepsWork() {
    WindowFixture w(kManualTasks);
    w.askAboutUnsavedWork();
    // The document is still untouched here, so changing the solid asks nothing and no answers are
    // queued yet.
    w.form->findChild<QAction*>(QStringLiteral("solid_ihlan"))->trigger();
    activateMainWindow(w);
    QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // Polls until the points are there or the time runs out, so the next shortcut is sent only
    // after the first has taken effect.
    QTRY_COMPARE(w.form->document().construction().givenCount(), 3);
    QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QTRY_COMPARE(w.form->document().construction().steps().size(), size_t(1));
    const Construction work = w.form->document().construction();
    const QString path = w.dir.filePath(QStringLiteral("ihlan.tovmar"));
    {
        // The block ends the life of these answers before the next set is created for closing the
        // window.
        QString question;
        ModalAnswers answers({[&question](QWidget* box) {
                                  if (auto* message = qobject_cast<QMessageBox*>(box))
                                      question = message->text();
                                  ModalAnswers::clickButton(QStringLiteral("Uložiť"))(box);
                              },
                              ModalAnswers::chooseFile(path)});
        QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
        // Two answers mean that both the question and the save dialog came up, in that order.
        QTRY_COMPARE(answers.answered(), 2);
        QCOMPARE(question, QStringLiteral("Konštrukcia nie je uložená. Uložiť ju?"));
    }
    // The new task drops the steps but keeps the chosen solid, as the next check shows.
    QVERIFY(w.form->document().construction().steps().empty());
    QCOMPARE(w.form->document().construction().solidKind(), kindNamed("ihlan"));
    WindowFixture reader;
    QVERIFY(reader.form->openFile(path));
    QVERIFY(reader.form->document().construction() == work);

    ModalAnswers none({ModalAnswers::clickButton(QStringLiteral("Zrušiť"))});
    // close() returns false when closing is refused. True together with no answer used shows that
    // the new task counts as nothing to save.
    QVERIFY(w.form->close());
    QCOMPARE(none.answered(), 0);
}

// Every action that replaces the task asks first when the work on screen is unsaved; "Zrušiť" keeps all,
// "Neuložiť" sets the new task as one undoable step that gives the work back.
void tst_UnsavedWork::replacingTheTaskAsks_data() {
    QTest::addColumn<Work>("work");
    QTest::addColumn<QString>("action"); // an action's object name
    QTest::addColumn<QString>("answer");
    // The rows give each kind of action, new task, other solid and test mode, both answers: one
    // that keeps the work and one that lets it go.
    QTest::newRow("Nová kocka, Zrušiť") << Work::LineByHand << "newTaskAction"
                                        << "Zrušiť";
    QTest::newRow("Nová kocka, Neuložiť") << Work::SolvedTask << "newTaskAction"
                                          << "Neuložiť";
    QTest::newRow("Teleso, Zrušiť") << Work::SolvedTask << "solid_stvorsten"
                                    << "Zrušiť";
    QTest::newRow("Teleso, Neuložiť") << Work::LineByHand << "solid_hranol3"
                                      << "Neuložiť";
    QTest::newRow("Test, Zrušiť") << Work::SolvedTask << "testModeAction"
                                  << "Zrušiť";
    QTest::newRow("Test, Neuložiť") << Work::SolvedTask << "testModeAction"
                                    << "Neuložiť";
}

void tst_UnsavedWork::replacingTheTaskAsks() {
    QFETCH(Work, work);
    QFETCH(QString, action);
    QFETCH(QString, answer);
    WindowFixture w(kManualTasks);
    w.askAboutUnsavedWork();
    doWork(w, work);
    const Construction before = w.form->document().construction();
    auto* triggered = w.form->findChild<QAction*>(action);
    // A misspelt object name in a row ends the test here instead of crashing at trigger().
    QVERIFY(triggered);
    {
        ModalAnswers answers({ModalAnswers::clickButton(answer)});
        triggered->trigger();
        // Exactly one question per action; a save dialog or a second question would have no answer
        // waiting.
        QCOMPARE(answers.answered(), 1);
    }
    const bool kept = answer == QStringLiteral("Zrušiť");
    // Test mode keeps the construction whichever answer is given, so the general checks below
    // would not fit. What the answer decides here is whether the mode is switched on.
    if (action == QStringLiteral("testModeAction")) {
        QCOMPARE(w.form->test()->isOn(), !kept);
        // Triggering a checkable action flips its check mark at once, so after "Zrušiť" the mark
        // has to be put back to match the mode.
        QCOMPARE(triggered->isChecked(), !kept);
        QVERIFY(w.form->document().construction() == before); // a test starts on the task on screen
        return;
    }
    // The work and the modified state go together: kept work is still unsaved, while a freshly set
    // task has nothing to save.
    QCOMPARE(w.form->document().construction() == before, kept);
    QCOMPARE(w.form->document().isModified(), kept);
    if (!kept) {
        // A single undo must be enough, whatever number of changes setting the task involved.
        w.form->document().undoStack()->undo();
        QVERIFY(w.form->document().construction() == before);
        // The work that comes back was not saved before it was replaced, so it must count as
        // unsaved again.
        QVERIFY(w.form->document().isModified());
    }
}

// Save as uloha1, a new task, Ctrl+S: the new task goes to a file named anew, never into uloha1.
void tst_UnsavedWork::newTaskIsUntitled_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("buttons");
    // The names are clicked in this order, and their number is also the number of undo steps taken
    // at the end of the test.
    QTest::newRow("Nová kocka, Zadanie") << kManualTasks << QByteArray("newCubeButton taskButton");
    QTest::newRow("Nová kocka with automatic task") << kAutomaticTasks << QByteArray("newCubeButton");
}

void tst_UnsavedWork::newTaskIsUntitled() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, buttons);
    WindowFixture w(settings);
    w.askAboutUnsavedWork();
    // The automatic task has already set its points; only the manual row needs the button.
    if (!w.form->tutor()->hasThreePoints())
        w.clickButton("taskButton");
    const QString first = w.dir.filePath(QStringLiteral("uloha1.tovmar"));
    QVERIFY(w.form->files().saveFile(first));
    // Taken right after saving, to show later that saving the new task left this file as it was.
    const QByteArray firstBytes = fileBytes(first);
    for (const QByteArray& name : buttons.split(' '))
        w.clickButton(name.constData());
    QVERIFY(w.form->tutor()->hasThreePoints());
    // Losing the path is what sends the next Ctrl+S to the file dialog instead of into uloha1.
    QCOMPARE(w.form->document().filePath(), QString());
    QCOMPARE(shownTitle(w), QStringLiteral("Tovmar kocky"));

    const QString second = w.dir.filePath(QStringLiteral("uloha2.tovmar"));
    {
        ModalAnswers answers({ModalAnswers::chooseFile(second)});
        activateMainWindow(w);
        QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier);
        // One answer used proves that the dialog was opened; a silent save to a remembered path
        // would leave it at 0.
        QCOMPARE(answers.answered(), 1);
    }
    QCOMPARE(fileBytes(first), firstBytes);
    QVERIFY(QFileInfo::exists(second));
    QCOMPARE(w.form->document().filePath(), QFileInfo(second).absoluteFilePath());

    // Undo across the new task brings the old task back with its own file, never with the new one's.
    for (qsizetype i = 0; i < buttons.split(' ').size(); ++i)
        w.form->document().undoStack()->undo();
    QCOMPARE(w.form->document().filePath(), QFileInfo(first).absoluteFilePath());
    // The mark is expected although uloha1 holds this very state: the latest save was made at the
    // new task, further along the undo stack.
    QCOMPARE(shownTitle(w), QStringLiteral("uloha1.tovmar* – Tovmar kocky"));
}

void tst_UnsavedWork::titleNamesFile() {
    WindowFixture w(kAutomaticTasks);
    w.askAboutUnsavedWork();
    QCOMPARE(shownTitle(w), QStringLiteral("Tovmar kocky"));
    doWork(w, Work::SolvedTask); // the automatic task's points are in place: the solver runs
    QCOMPARE(shownTitle(w), QStringLiteral("Tovmar kocky")); // modified, but no file to name
    QVERIFY(w.form->files().saveFile(w.dir.filePath(QStringLiteral("uloha1.tovmar"))));
    QCOMPARE(shownTitle(w), QStringLiteral("uloha1.tovmar – Tovmar kocky"));
    QVERIFY(!w.form->isWindowModified());
    // Undo leaves the saved state, so the mark appears; redo returns to it, and the mark goes away
    // without another save.
    w.form->document().undoStack()->undo();
    QCOMPARE(shownTitle(w), QStringLiteral("uloha1.tovmar* – Tovmar kocky"));
    w.form->document().undoStack()->redo();
    QCOMPARE(shownTitle(w), QStringLiteral("uloha1.tovmar – Tovmar kocky"));
    // The work has just been saved, so the new cube needs no answer to a question, and the title
    // loses the file name.
    w.clickButton("newCubeButton");
    QCOMPARE(shownTitle(w), QStringLiteral("Tovmar kocky"));
}

// Each kind of file dialog starts in the folder that kind last used, remembered in the preferences file.
void tst_UnsavedWork::dialogsRememberFolders() {
    WindowFixture w(kAutomaticTasks);
    w.askAboutUnsavedWork();
    QDir root(w.dir.path());
    // Three separate folders, so that a dialog starting in another kind's folder is noticed.
    for (const char* name : {"konstrukcie", "zadania", "obrazky"})
        QVERIFY(root.mkdir(QLatin1String(name)));
    auto trigger = [&w](const char* action) {
        w.form->findChild<QAction*>(QLatin1String(action))->trigger();
    };
    {
        ModalAnswers answers(
            {ModalAnswers::chooseFile(root.filePath(QStringLiteral("konstrukcie/a.tovmar")))});
        trigger("saveAsAction");
    }
    {
        ModalAnswers answers({ModalAnswers::chooseFile(root.filePath(QStringLiteral("zadania/b.tovmar")))});
        trigger("saveTaskAction");
    }
    {
        // Exporting opens two dialogs, the file dialog and then one confirmed with "Uložiť", hence
        // the two answers and their order.
        ModalAnswers answers({ModalAnswers::chooseFile(root.filePath(QStringLiteral("obrazky/c.png"))),
                              ModalAnswers::clickButton(QStringLiteral("Uložiť"))});
        trigger("exportAction");
        QCOMPARE(answers.answered(), 2);
    }
    // The folders mean something only if the three saves went through. The message names the file
    // that is absent.
    for (const char* file : {"konstrukcie/a.tovmar", "zadania/b.tovmar", "obrazky/c.png"})
        QVERIFY2(QFileInfo::exists(root.filePath(QLatin1String(file))), file);

    // Filled by cancelFile() with the folder in which each dialog opened. They are declared
    // outside the blocks because they are compared after the answers are gone.
    QString openStart, taskStart, exportStart;
    {
        ModalAnswers answers({ModalAnswers::cancelFile(&openStart)});
        // Opening shares its folder with "save as": it must start in konstrukcie even though
        // zadania and obrazky were used later.
        trigger("openAction");
    }
    {
        ModalAnswers answers({ModalAnswers::cancelFile(&taskStart)});
        trigger("saveTaskAction");
    }
    {
        ModalAnswers answers({ModalAnswers::cancelFile(&exportStart)});
        trigger("exportAction");
    }
    QCOMPARE(openStart, root.filePath(QStringLiteral("konstrukcie")));
    QCOMPARE(taskStart, root.filePath(QStringLiteral("zadania")));
    QCOMPARE(exportStart, root.filePath(QStringLiteral("obrazky")));

    // The next start reads them back.
    const Preferences next(w.dir.filePath(QStringLiteral("tovmar.conf")));
    // Read while the first window is still open, so the folder must have been written when it was
    // used and not on exit.
    QCOMPARE(next.lastFolder(Preferences::FolderKind::Export), root.filePath(QStringLiteral("obrazky")));
}

// "Zobrazenie → Ukazovať zdanlivé priesečníky": off at first, kept for the next cube and the next start.
void tst_UnsavedWork::apparentCrossingsOption() {
    WindowFixture w(kAutomaticTasks);
    w.askAboutUnsavedWork();
    auto* option = w.form->findChild<QAction*>(QStringLiteral("showApparentCrossingsAction"));
    // The pointer is tested first, so a missing action fails the check instead of being
    // dereferenced.
    QVERIFY(option && option->isCheckable());
    QVERIFY(!option->isChecked());
    // The menu's check mark and the scene's tools hold the option separately, so both are checked.
    QVERIFY(!w.form->scene()->tools().showApparentCrossings());
    option->trigger();
    QVERIFY(w.form->scene()->tools().showApparentCrossings());
    w.clickButton("newCubeButton");
    QVERIFY(w.form->scene()->tools().showApparentCrossings());
    // A new Preferences object reads the file with the window still open, which requires the
    // option to be stored as soon as it changes.
    QVERIFY(Preferences(w.dir.filePath(QStringLiteral("tovmar.conf"))).showApparentCrossings());
}

// The .moc file included after this line carries the meta-object code of the test class. It is
// needed because a class with Q_OBJECT is defined here in a .cpp file.
TOVMAR_TEST_MAIN(tst_UnsavedWork)
#include "tst_unsaved_work.moc"
