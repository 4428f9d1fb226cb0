// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening .tovmar files through the real window: round trips of solved tasks, the files it refuses
// with the work left as it was, the question before unsaved changes are lost, and the keys of the workflow.
#include "test_main.h"
#include "json_edit.h"
#include "modal_answers.h"
#include "test_files.h"
#include "window_fixture.h"

#include "app/command_line.h"
#include "construction/construction.h"
#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {
// A window with a solved task of one kind, turned away from the default view.
void solvedTask(WindowFixture& w, int kind) {
    // The settings have to be in place before start(): the form is finished first, the file
    // rewritten while it is down, and the form then comes up again to give a task of the wanted
    // kind.
    QDir(w.dir.path()).remove(QStringLiteral("Tovmar.ini"));
    w.form->finish();
    QFile settings(w.settingsPath());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The first byte is a mask with a single bit set, the one of the wanted kind: kind 0 writes 1,
    // kind 3 writes 1 << 3 = 8.
    settings.write(QByteArray(1, char(1 << kind)) + QByteArray(1, 0));
    // QFile buffers what it writes, so the file is closed here to get both bytes to disk before
    // start().
    settings.close();
    w.form->start();
    w.clickButton("taskButton");
    QVERIFY(w.form->tutor()->hasThreePoints());
    w.clickButton("solveAllButton");
    QVERIFY(w.form->tutor()->sectionComplete());
    // A turn of 0.3 and one zoom step make the view differ from a fresh window's, so a view left
    // out of the saved file shows up in the comparisons of roundTrip().
    w.form->scene()->view().rotateAxes(0, 1, 0.3);
    w.form->scene()->view().zoomStep(1);
    w.form->scene()->redraw();
}

// Saves the window's own document and parses the file back, giving the refused-file rows a valid
// object to spoil. An empty object means the save failed. The name differs from bad.tovmar, so the
// spoiled copy never overwrites the file the window itself was saved to.
QJsonObject savedJson(WindowFixture& w) {
    const QString path = w.dir.filePath(QStringLiteral("good.tovmar"));
    if (!w.form->files().saveFile(path))
        return {};
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

using FileMaker = std::function<QString(WindowFixture&)>; // returns the path to open
// Lets a std::function travel through the test table with addColumn and QFETCH. The macro
// specialises a Qt template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(FileMaker)

class tst_TovmarFile : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the two names must change together.
    void roundTrip_data();
    void roundTrip();
    void taskOnly();
    void refusedFiles_data();
    void refusedFiles();
    void jsonReasons_data();
    void jsonReasons();
    void askBeforeLosingChanges_data();
    void askBeforeLosingChanges();
    void keysUndoRedoSave();
    void fileOnTheCommandLine();
};

void tst_TovmarFile::roundTrip_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("join") << 0;
    QTest::newRow("parallel") << 1;
    QTest::newRow("extend") << 2;
    QTest::newRow("skew") << 3;
}

void tst_TovmarFile::roundTrip() {
    QFETCH(int, kind);
    WindowFixture w;
    solvedTask(w, kind);
    const QString path = w.dir.filePath(QStringLiteral("solved.tovmar"));
    QVERIFY(w.form->files().saveFile(path));
    QVERIFY(!w.form->document().isModified());

    // A second window that has neither solved the task nor turned the view: what matches below has
    // come through the file.
    WindowFixture other(QByteArray(), true, 99);
    QVERIFY(other.form->openFile(path));
    QVERIFY(other.errors.isEmpty());
    QVERIFY(other.form->document().construction() == w.form->document().construction());
    QCOMPARE(other.form->scene()->view().viewState(), w.form->scene()->view().viewState());
    // Compares pixels, so it also catches a difference in drawing that equal constructions and
    // equal view states would not reveal.
    QCOMPARE(other.picture()->image(), w.picture()->image());
    // The document keeps the absolute form of the path it was opened with.
    QCOMPARE(other.form->document().filePath(), QFileInfo(path).absoluteFilePath());
    // The section is complete: the tools stay off, as they were when it was saved.
    QVERIFY(!other.control<QToolButton>("lineToolButton")->isEnabled());
    QVERIFY(!other.control<QAction>("undoAction")->isEnabled());
}

void tst_TovmarFile::taskOnly() {
    WindowFixture w;
    solvedTask(w, 3);
    const QString path = w.dir.filePath(QStringLiteral("task.tovmar"));
    // Writes just the task, although the window holds a finished solution.
    QVERIFY(w.form->files().saveTaskFile(path));
    QVERIFY(
        w.form->document().filePath().isEmpty()); // the solution on screen does not belong to the task file
    WindowFixture other;
    QVERIFY(other.form->openFile(path));
    const Construction& task = other.form->document().construction();
    // Both counts are 3: the given points are the only section points left, and those found while
    // solving are dropped along with the lines, segments and steps.
    QCOMPARE(task.givenCount(), 3);
    QCOMPARE(task.sectionPointCount(), 3);
    QVERIFY(task.lines().empty() && task.sectionSegments().empty() && task.steps().empty());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(task.sectionPoint(i), w.form->document().construction().sectionPoint(i));
    QVERIFY(other.control<QToolButton>("lineToolButton")->isEnabled()); // a task to solve
}

// Each row carries a function instead of ready bytes, because many of the files are made by
// spoiling one saved from the solved window, which exists only once refusedFiles() runs. The
// reason is a fragment the error message must contain.
void tst_TovmarFile::refusedFiles_data() {
    QTest::addColumn<FileMaker>("make");
    QTest::addColumn<QString>("reason");
    // The QFile is local, so it is closed and its bytes are flushed before the caller gets to open
    // the path.
    auto writeBytes = [](WindowFixture& w, const QByteArray& bytes) {
        const QString path = w.dir.filePath(QStringLiteral("bad.tovmar"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    };
    // Builds a maker that changes one value of a good file. The path is split at slashes, so
    // "construction/sectionPoints/0/position" is four steps, the 0 being an array index.
    // Everything is captured by value, since the maker is called after this function has returned.
    auto withEdit = [writeBytes](QString path, QJsonValue value) {
        return FileMaker([writeBytes, path, value](WindowFixture& w) {
            const QJsonObject good = savedJson(w);
            return writeBytes(w, QJsonDocument(edited(good, path.split('/'), value).toObject()).toJson());
        });
    };
    QTest::newRow("not JSON") << FileMaker([writeBytes](WindowFixture& w) {
        return writeBytes(w, "Toto nie je konštrukcia.");
    }) << "nie je to súbor konštrukcie";
    // Half of a valid file breaks off before the outer object is closed, so it has to fail as
    // JSON, before its contents matter.
    QTest::newRow("truncated") << FileMaker([writeBytes](WindowFixture& w) {
        const QByteArray whole = QJsonDocument(savedJson(w)).toJson();
        return writeBytes(w, whole.left(whole.size() / 2));
    }) << "nie je to súbor konštrukcie";
    QTest::newRow("another program's JSON") << withEdit("format", "inkscape") << "programu Tovmar";
    QTest::newRow("another file version") << withEdit("version", 4) << "verzia súboru (4)";
    // The construction has a version number of its own, separate from the file's, and is refused
    // with a different message.
    QTest::newRow("another construction version") << withEdit("construction/version", 7) << "verzia formátu";
    // A complete test record. The three rows that use it alter one field each, so the refusal can
    // be put down to that field.
    const QJsonObject test{
        {"seconds", 252}, {"refusedMarks", 2}, {"undoneMarks", 1}, {"steps", 9}, {"complete", true}};
    QTest::newRow("a test that is no object") << withEdit("test", "hotový") << "údaje o teste";
    QTest::newRow("a test's negative count")
        << withEdit("test", edited(test, {"refusedMarks"}, -1)) << "údaje o teste";
    QTest::newRow("a test's fractional time")
        << withEdit("test", edited(test, {"seconds"}, 2.5)) << "údaje o teste";
    QTest::newRow("a test without its completion")
        << withEdit("test", edited(test, {"complete"}, QJsonValue())) << "údaje o teste";
    // The message counts given points from one: index 0 here is "bod 1", and index 1 in the next
    // row is "bod 2".
    QTest::newRow("a given point off its edge")
        << withEdit("construction/sectionPoints/0/position", QJsonArray{0, 0, 0}) << "zadaný bod 1";
    QTest::newRow("a given point on another edge")
        << withEdit("construction/sectionPoints/1/location", 11) << "zadaný bod 2";
    QTest::newRow("three collinear points") << FileMaker([writeBytes](WindowFixture& w) {
        QJsonObject json = savedJson(w);
        // The construction is written anew with empty lists, so no lines or steps of the solved
        // task are left to clash with the replaced points.
        QJsonObject c{{"version", 1},           {"givenCount", 3},
                      {"lines", QJsonArray{}},  {"sectionSegments", QJsonArray{}},
                      {"joined", QJsonArray{}}, {"currentMark", 0},
                      {"steps", QJsonArray{}}};
        QJsonArray points;
        // The points (-5, -10, -10), (0, -10, -10) and (5, -10, -10) differ in x alone and share
        // location 0. The row expects the complaint about one common line, not the one about a
        // point off its edge.
        for (double x : {-5.0, 0.0, 5.0})
            points.append(QJsonObject{{"position", QJsonArray{x, -10, -10}}, {"location", 0}});
        c["sectionPoints"] = points;
        json["construction"] = c;
        return writeBytes(w, QJsonDocument(json).toJson());
    }) << "jednej priamke";
    QTest::newRow("more than seven section points") << FileMaker([writeBytes](WindowFixture& w) {
        QJsonObject json = savedJson(w);
        QJsonObject c = json["construction"].toObject();
        QJsonArray points = c["sectionPoints"].toArray();
        // Repeats the first point until there are eight, one over the limit. The expected reason
        // is the name of the array.
        while (points.size() < 8)
            points.append(points[0]);
        c["sectionPoints"] = points;
        json["construction"] = c;
        return writeBytes(w, QJsonDocument(json).toJson());
    }) << "sectionPoints";
    // Index 3 is the first point after the three given ones, so it is tested against their plane
    // and not as a part of the task.
    QTest::newRow("a section point off the plane")
        << withEdit("construction/sectionPoints/3/position", QJsonArray{10, 10, 10}) << "neleží";
    QTest::newRow("a view out of range") << withEdit("view/zoomLevel", 40) << "pohľade";
    QTest::newRow("50 MB") << FileMaker([](WindowFixture& w) {
        const QString path = w.dir.filePath(QStringLiteral("huge.tovmar"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Sets the length to 50 * 1024 * 1024 = 52,428,800 bytes without writing any content. The
        // expected reason is the size, not the bytes that fail to be JSON.
        f.resize(50 * 1024 * 1024);
        return path;
    }) << "príliš veľký";
    QTest::newRow("a folder") << FileMaker([](WindowFixture& w) {
        QDir(w.dir.path()).mkdir(QStringLiteral("folder.tovmar"));
        return w.dir.filePath(QStringLiteral("folder.tovmar"));
    }) << "priečinok";
    QTest::newRow("no such file") << FileMaker([](WindowFixture& w) {
        return w.dir.filePath(QStringLiteral("missing.tovmar"));
    }) << "neexistuje";
}

void tst_TovmarFile::refusedFiles() {
    QFETCH(FileMaker, make);
    QFETCH(QString, reason);
    WindowFixture w;
    solvedTask(w, 1); // a parallel task: a seventh-point record and lines to compare
    // Has to run before the state is recorded: many makers save through this same window, which
    // may change its file path. The values taken below are those that openFile() must leave alone.
    const QString path = make(w);
    const Construction before = w.form->document().construction();
    // copy() makes a deep copy, so drawing that happens later cannot alter the picture being
    // compared against.
    const QImage picture = w.picture()->image().copy();
    const QString fileBefore = w.form->document().filePath();
    const int depth = w.form->document().undoStack()->count();
    // Drops whatever was reported while the file was being made, so the count of one below belongs
    // to openFile() alone.
    w.errors.clear();

    QVERIFY(!w.form->openFile(path));
    QCOMPARE(w.errors.size(), 1);
    // The message must name the file as well as give the reason.
    QVERIFY2(w.errors[0].contains(QFileInfo(path).fileName()), qPrintable(w.errors[0]));
    QVERIFY2(w.errors[0].contains(reason), qPrintable(w.errors[0]));
    QVERIFY(w.form->document().construction() == before);
    QCOMPARE(w.picture()->image(), picture);
    QCOMPARE(w.form->document().filePath(), fileBefore);
    QCOMPARE(w.form->document().undoStack()->count(), depth);
}

// Positions count from one. A string cut short is reported one past the end: the 16 characters of
// the second row give 17. With a missing colon or comma it is the character found instead, as in
// "[1 2]", where the 2 is character 4. A broken string or number is reported at its start: the bad
// byte is character 8, but its opening quote is 7.
void tst_TovmarFile::jsonReasons_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // where the reader stopped and why
    QTest::newRow("plain text") << QByteArray("Toto nie je konštrukcia.")
                                << "chyba na znaku 1: neplatná hodnota";
    QTest::newRow("cut inside a string")
        << QByteArray("{\"format\": \"tovm") << "chyba na znaku 17: neukončený reťazec";
    QTest::newRow("cut after a member")
        << QByteArray("{\"format\": \"tovmar\",") << "chyba na znaku 20: neukončený objekt";
    QTest::newRow("cut inside a number") << QByteArray("{\"version\": 1")
                                         << "chyba na znaku 13: text sa končí "
                                            "uprostred čísla";
    QTest::newRow("no colon") << QByteArray("{\"format\" \"tovmar\"}")
                              << "chyba na znaku 11: za názvom chýba dvojbodka";
    QTest::newRow("no comma in an array")
        << QByteArray("[1 2]") << "chyba na znaku 4: medzi hodnotami chýba čiarka";
    QTest::newRow("a comma before the end")
        << QByteArray("{\"a\": 1,}") << "chyba na znaku 9: za čiarkou chýba objekt";
    QTest::newRow("a sign without a number")
        << QByteArray("{\"a\": -}") << "chyba na znaku 7: neplatné číslo";
    QTest::newRow("not UTF-8") << QByteArray("{\"a\": \"\xff\"}")
                               << "chyba na znaku 7: neplatné kódovanie UTF-8";
    QTest::newRow("more after the end")
        << QByteArray("{} x") << "chyba na znaku 3: nadbytočné znaky na konci";
}

// A file that is not JSON at all is refused with the reader's reason in Slovak, at the place it stopped.
void tst_TovmarFile::jsonReasons() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    WindowFixture w;
    const QString path = w.dir.filePath(QStringLiteral("broken.tovmar"));
    writeFile(path, bytes);

    QVERIFY(!w.form->openFile(path));
    QCOMPARE(w.errors.size(), 1);
    // The reader's reason stands in brackets after the same general sentence that refusedFiles()
    // expects for text that is not JSON.
    const QString expected = "nie je to súbor konštrukcie (" + reason + ")";
    QVERIFY2(w.errors[0].contains(expected), qPrintable(w.errors[0]));
}

// Saving and closing are separate outcomes: "Neuložiť" closes and leaves the file as it was, while
// "Zrušiť" does neither.
void tst_TovmarFile::askBeforeLosingChanges_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Uložiť") << "Uložiť" << true << true;
    QTest::newRow("Neuložiť") << "Neuložiť" << true << false;
    QTest::newRow("Zrušiť") << "Zrušiť" << false << false;
}

void tst_TovmarFile::askBeforeLosingChanges() {
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    WindowFixture w;
    w.askAboutUnsavedWork();
    w.clickButton("taskButton");
    const QString path = w.dir.filePath(QStringLiteral("work.tovmar"));
    // Gives the document a file before it is changed, so "Uložiť" has somewhere to write and the
    // file has an earlier state to be compared with.
    QVERIFY(w.form->files().saveFile(path));
    w.clickButton("adviceButton");
    QVERIFY(w.form->document().isModified());
    const Construction changed = w.form->document().construction();
    // The answer is set up before close(), because the modal question holds that call until a
    // button is clicked.
    ModalAnswers answers({ModalAnswers::clickButton(answer)});
    // QWidget::close() returns false when the window refuses to close, which is what "Zrušiť" must
    // lead to.
    QCOMPARE(w.form->close(), closed);
    WindowFixture reader;
    QVERIFY(reader.form->openFile(path));
    // Compares two truth values: with saved false, the file must still differ from the changed
    // construction, so an unwanted save fails too.
    QCOMPARE(reader.form->document().construction() == changed, saved);
}

// The keys of the workflow on the real window: a line, Ctrl+Z takes it away, Ctrl+Y brings it back, Ctrl+S
// saves it into the file it came from, and the file opened again gives the same picture.
void tst_TovmarFile::keysUndoRedoSave() {
    WindowFixture w;
    w.clickButton("taskButton");
    const QString path = w.dir.filePath(QStringLiteral("keys.tovmar"));
    // Marks the state without the line as the saved one. The line brought back by Ctrl+Y therefore
    // counts as a change, and Ctrl+S has a file to write to.
    QVERIFY(w.form->files().saveFile(path));
    const QImage withoutLine = w.picture()->image().copy();
    w.clickButton("lineToolButton");
    // A reference, not a copy: the checks after each key see the document as it is at that moment.
    const Construction& c = w.form->document().construction();
    w.clickPicture(w.pixelOf(c.sectionPoint(0).position));
    w.clickPicture(w.pixelOf(c.sectionPoint(1).position));
    QCOMPARE(c.lines().size(), size_t(1));
    w.clickButton("lineToolButton"); // off again: the picture without a tool's marker
    const QImage withLine = w.picture()->image().copy();
    // Without a visible difference, the picture comparisons after undo and redo would prove
    // nothing.
    QVERIFY(withLine != withoutLine);

    w.form->activateWindow();
    // Qt matches shortcuts against the active window, so the keys are sent only once the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(c.lines().empty());
    QCOMPARE(w.picture()->image(), withoutLine);
    QTest::keyClick(w.form.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(c.lines().size(), size_t(1));
    QCOMPARE(w.picture()->image(), withLine);
    QVERIFY(w.form->document().isModified());
    QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.form->document().isModified());

    WindowFixture other;
    // Opening the path from the first save shows that Ctrl+S wrote to that same file.
    QVERIFY(other.form->openFile(path));
    QCOMPARE(other.picture()->image(), withLine);
}

void tst_TovmarFile::fileOnTheCommandLine() {
    // The first argument is the program's name, so the file is the second one. With the name alone
    // the file is an empty string.
    QCOMPARE(parseCommandLine({"tovmar", "uloha.tovmar"}).file, QStringLiteral("uloha.tovmar"));
    QCOMPARE(parseCommandLine({"tovmar"}).file, QString());
}

// The class with Q_OBJECT is declared in this .cpp, so the .moc file has to be included below it.
TOVMAR_TEST_MAIN(tst_TovmarFile)
#include "tst_tovmar_file.moc"
