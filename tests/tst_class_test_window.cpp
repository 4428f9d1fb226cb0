// SPDX-License-Identifier: GPL-3.0-or-later
// The class test through the real window: the teacher writes a test from the menu; three students open it,
// give their names and work (one finishes, one makes mistakes, one ends early) with everything that would
// bend the test switched off, and save as the window proposes; one file is edited by hand; the teacher's
// table shows each result worked out again, warns of the edited one, sorts, opens a row in the replay and
// writes the CSV.
#include "test_main.h"
#include "modal_answers.h"
#include "raise_warning_filter.h"
#include "window_fixture.h"

#include "app/class_session.h"
#include "app/class_test.h"
#include "app/results_dialog.h"
#include "app/tovmar_file.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {
// K and L in the bottom face, M in the top face; the fourth corner is the vertex (-10, 10, 10).
constexpr Vector3 kClassGiven[3] = {{-5, -10, -10}, {-10, 0, -10}, {0, -10, 10}};
constexpr Vector3 kClassCorner{-10, 10, 10};
constexpr Vector3 kClassOffPlane{10, 10, -10};

QAction* actionOf(WindowFixture& w, const char* name) {
    return w.form->findChild<QAction*>(QLatin1String(name));
}

// The teacher's test of one task, for every student.
QString writeSampleTest(const QTemporaryDir& dir) {
    Construction task;
    for (const Vector3& p : kClassGiven)
        for (int e = 0; e < task.solid().edgeCount(); ++e)
            if (Segment(task.solid().vertex(task.solid().edgeVertices(e)[0]),
                        task.solid().vertex(task.solid().edgeVertices(e)[1]))
                    .distanceTo(p) < 1e-9) {
                task.appendGivenPoint({p, Location::edge(e)});
                break;
            }
    ClassTest test{QStringLiteral("trieda-3a"), QStringLiteral("Test 3A"), QByteArray(32, 's'), {}, true,
                   {{task, TaskKind::Join}}};
    const QString path = dir.filePath(QStringLiteral("Test 3A.tovmar"));
    QString why;
    if (!writeClassTestFile(path, test, &why))
        qWarning("%s", qPrintable(why));
    return path;
}

ModalAnswers::Answer typeName(const QString& name) {
    return [name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("studentName"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!edit || !buttons) {
            dialog->close();
            QFAIL("the name was expected");
        }
        QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled()); // no name yet
        edit->setText(name);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
}

// Accepts the file the save dialog proposes, and notes it.
ModalAnswers::Answer acceptProposed(QString* path) {
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!files || !name) {
            dialog->close();
            QFAIL("a file dialog was expected");
        }
        *path = QDir(files->directory()).filePath(name->text());
        QMetaObject::invokeMethod(files, "accept");
    };
}

ModalAnswers::Answer answerBox(QMessageBox::StandardButton button, QString* text) {
    return [button, text](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) {
            dialog->close();
            QFAIL("a question was expected");
        }
        *text = box->text();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    };
}

void startAs(WindowFixture& w, const QString& test, const QString& name) {
    ModalAnswers answers({typeName(name)});
    QVERIFY(w.form->openFile(test));
    QCOMPARE(answers.answered(), 1);
    QVERIFY(w.form->test()->classSession() && w.form->test()->classSession()->isRunning());
}

void markAll(WindowFixture& w, std::initializer_list<Vector3> points) {
    for (const Vector3& p : points)
        w.clickPicture(w.pixelOf(p));
}

// Saves as the window proposes and returns the file.
QString saveAsProposed(WindowFixture& w) {
    QString path;
    ModalAnswers answers({acceptProposed(&path)});
    actionOf(w, "saveAction")->trigger();
    [&] { QCOMPARE(answers.answered(), 1); }();
    return path;
}

// What bends a test is off while it runs.
void checkLocked(WindowFixture& w) {
    for (const char* name : {"newTaskAction", "openAction", "worksheetAction", "classTestAction",
                             "classResultsAction", "solid_kocka", "solid_kvader"})
        QVERIFY2(actionOf(w, name) && !actionOf(w, name)->isEnabled(), name);
    QVERIFY(!actionOf(w, "solid_kocka")->actionGroup()->isEnabled());
    for (const char* button : {"adviceButton", "solveAllButton", "taskButton", "newCubeButton"})
        QVERIFY2(!w.control<QToolButton>(button)->isEnabled(), button);
    QVERIFY(w.control<QToolButton>("markToolButton")->isEnabled());
}

QString cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}
} // namespace

class tst_ClassTestWindow : public QObject {
    Q_OBJECT
  private slots:
    void teacherWritesTest();
    void threeStudentsAndTheTable();
};

void tst_ClassTestWindow::teacherWritesTest() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w;
    const QString path = w.dir.filePath(QStringLiteral("Písomka.tovmar"));
    ModalAnswers answers({[&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Test pre triedu"));
        dialog->findChild<QSpinBox*>(QStringLiteral("taskCount"))->setValue(5);
        dialog->findChild<QSpinBox*>(QStringLiteral("seed"))->setValue(321);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileName"))->setText(w.dir.filePath("Písomka"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }});
    actionOf(w, "classTestAction")->trigger();
    QCOMPARE(answers.answered(), 1);
    QString why;
    const std::optional<ClassTest> test = readClassTestFile(path, &why);
    QVERIFY2(test, qPrintable(why));
    QCOMPARE(test->title, QStringLiteral("Písomka"));
    QCOMPARE(int(test->tasks.size()), 5);
    QCOMPARE(test->options.seed, 321u);
    QVERIFY(!test->sameTask);
    QVERIFY2(w.shownText().contains("Test pre triedu je uložený"), qPrintable(w.shownText()));
    QVERIFY(w.errors.isEmpty());
}

namespace {
// Ján finishes: the test ends with the section, and the record stays the construction's.
QString janFinishes(const QString& test) {
    WindowFixture w(QByteArray("\x0f\x00", 2));
    startAs(w, test, QStringLiteral("Ján Novák"));
    checkLocked(w);
    w.clickButton("markToolButton");
    markAll(w, {kClassGiven[0], kClassGiven[1], kClassCorner, kClassGiven[2], kClassGiven[0]});
    [&] {
        QVERIFY(w.form->tutor()->sectionComplete());
        QVERIFY(!w.form->test()->classSession()->isRunning());
        QVERIFY(!actionOf(w, "undoAction")->isEnabled());
    }();
    const QString path = saveAsProposed(w);
    [&] {
        QCOMPARE(path, QFileInfo(test).dir().filePath(QStringLiteral("Ján Novák – Test 3A.tovmar")));
        QVERIFY(!w.form->document().isModified());
    }();
    return path;
}

// Eva is refused once, takes marks back and finishes.
QString evaMakesMistakes(const QString& test) {
    WindowFixture w(QByteArray("\x0f\x00", 2));
    startAs(w, test, QStringLiteral("Eva Malá"));
    w.clickButton("markToolButton");
    markAll(w, {kClassGiven[0], kClassOffPlane, kClassGiven[1], kClassCorner});
    actionOf(w, "undoAction")->trigger();
    actionOf(w, "redoAction")->trigger();
    actionOf(w, "undoAction")->trigger();
    w.clickButton("markToolButton");
    markAll(w, {kClassGiven[1], kClassCorner, kClassGiven[2], kClassGiven[0]});
    [&] { QVERIFY(w.form->tutor()->sectionComplete()); }();
    return saveAsProposed(w);
}

// Peter opens the test with "Otvoriť…", may not close the window in the test, and ends it early through
// "Test".
QString peterEndsEarly(const QString& test) {
    WindowFixture w(QByteArray("\x0f\x00", 2));
    QString question;
    [&] {
        ModalAnswers answers({ModalAnswers::chooseFile(test), typeName(QStringLiteral("Peter Krátky"))});
        actionOf(w, "openAction")->trigger();
        QCOMPARE(answers.answered(), 2);
        w.clickButton("markToolButton");
        markAll(w, {kClassGiven[0], kClassGiven[1]});
    }();
    [&] {
        ModalAnswers answers({answerBox(QMessageBox::No, &question)});
        QVERIFY(!w.form->close());
        QCOMPARE(answers.answered(), 1);
        QVERIFY2(question.startsWith("Ukončiť test?"), qPrintable(question));
        QVERIFY(w.form->test()->classSession()->isRunning());
    }();
    [&] {
        ModalAnswers answers({answerBox(QMessageBox::Yes, &question)});
        actionOf(w, "testModeAction")->trigger();
        QCOMPARE(answers.answered(), 1);
        QVERIFY(!w.form->test()->classSession()->isRunning());
        QVERIFY(!w.form->test()->isOn());
        QVERIFY(!w.control<QToolButton>("adviceButton")->isEnabled()); // nothing is built after the end
        QVERIFY(w.form->document().isModified());                      // the result is not saved yet
    }();
    return saveAsProposed(w);
}

// The file claims no refusal and 12 s, and is not signed again.
void editByHand(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject record = root.value("classResult").toObject();
    QJsonObject totals = record.value("totals").toObject();
    totals["refusedMarks"] = 0;
    totals["seconds"] = 12;
    record["totals"] = totals;
    QJsonObject edited = root;
    edited["classResult"] = record;
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(edited).toJson());
}

// "Výsledky triedy…" with the folder chosen: the dialog and its table.
QTableView* openResults(WindowFixture& teacher, const QString& folder) {
    ModalAnswers answers({[&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->setDirectory(folder);
        QMetaObject::invokeMethod(files, "accept");
    }});
    actionOf(teacher, "classResultsAction")->trigger();
    auto* dialog = teacher.form->findChild<ResultsDialog*>(QStringLiteral("resultsDialog"));
    return answers.answered() == 1 && dialog && dialog->isVisible()
               ? dialog->findChild<QTableView*>(QStringLiteral("resultsTable"))
               : nullptr;
}

// Name, task, complete, time, steps, refused, undone, ended early, warning: from the logs, not from what the
// edited file states.
void checkTable(QTableView* table) {
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(cell(table, 0, 0), QStringLiteral("Eva Malá"));
    QCOMPARE(cell(table, 0, 2), QStringLiteral("áno"));
    QCOMPARE(cell(table, 0, 5), QStringLiteral("1"));
    QCOMPARE(cell(table, 0, 6), QStringLiteral("2")); // undone twice
    QCOMPARE(cell(table, 0, 8), QStringLiteral("Súbor bol upravený mimo programu."));
    QCOMPARE(cell(table, 1, 0), QStringLiteral("Ján Novák"));
    QCOMPARE(cell(table, 1, 1), QStringLiteral("kocka, typ 1 (úloha 1)"));
    QCOMPARE(cell(table, 1, 4), QStringLiteral("4"));
    QCOMPARE(cell(table, 1, 8), QString());
    QCOMPARE(cell(table, 2, 0), QStringLiteral("Peter Krátky"));
    QCOMPARE(cell(table, 2, 2), QStringLiteral("nie"));
    QCOMPARE(cell(table, 2, 7), QStringLiteral("áno"));
    // By the steps, fewest first: Peter's one side.
    table->sortByColumn(4, Qt::AscendingOrder);
    QCOMPARE(cell(table, 0, 0), QStringLiteral("Peter Krátky"));
    QCOMPARE(cell(table, 0, 4), QStringLiteral("1"));
}

void checkCsv(const QString& csv) {
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QVERIFY(lines[0].startsWith(QStringLiteral("Meno;Úloha;Hotový;Čas (s);")));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Eva Malá;kocka, typ 1 (úloha 1);áno;")),
             qPrintable(lines[1]));
    QVERIFY(lines[1].contains(QStringLiteral("Súbor bol upravený mimo programu.")));
    QVERIFY(lines[2].startsWith(QStringLiteral("Ján Novák;")));
    QVERIFY(lines[3].startsWith(QStringLiteral("Peter Krátky;")));
}
} // namespace

void tst_ClassTestWindow::threeStudentsAndTheTable() {
    RaiseWarningFilter raiseWarnings;
    QTemporaryDir classFolder;
    const QString test = writeSampleTest(classFolder);
    const QString jan = janFinishes(test);
    const QString eva = evaMakesMistakes(test);
    const QString peter = peterEndsEarly(test);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(QFileInfo::exists(eva) && QFileInfo::exists(peter));
    editByHand(eva);

    WindowFixture teacher(QByteArray("\x0f\x00", 2), true, 3);
    // A result opened on its own says what it is worth, checked against the test beside it.
    QVERIFY(teacher.form->openFile(jan));
    QVERIFY2(teacher.shownText().contains("Ján Novák – test „Test 3A“: kocka, typ 1 (úloha 1).") &&
                 teacher.shownText().contains("Test je hotový.") &&
                 !teacher.shownText().contains("Súbor bol upravený"),
             qPrintable(teacher.shownText()));
    QVERIFY(teacher.form->files().saveFile(jan)); // saved again unchanged, it is still the student's
    QVERIFY(teacher.form->openFile(eva));
    QVERIFY2(teacher.shownText().contains("Súbor bol upravený mimo programu.") &&
                 teacher.shownText().contains("Uvedené súčty nesúhlasia so záznamom krokov."),
             qPrintable(teacher.shownText()));
    QTableView* table = openResults(teacher, classFolder.path());
    QVERIFY(table);
    checkTable(table);
    QVERIFY(!QTest::currentTestFailed());

    // Enter on Ján's row: his file in the replay.
    table->setFocus();
    for (int row = 0; row < 3; ++row)
        if (cell(table, row, 0) == QStringLiteral("Ján Novák"))
            table->setCurrentIndex(table->model()->index(row, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(teacher.form->modes()->isReplaying());
    QCOMPARE(teacher.form->document().filePath(), jan);
    QVERIFY2(teacher.shownText().contains("Prehrávanie postupu"), qPrintable(teacher.shownText()));

    const QString csv = classFolder.filePath(QStringLiteral("3A.csv"));
    {
        ModalAnswers answers({ModalAnswers::chooseFile(csv)});
        QTest::mouseClick(table->parentWidget()->findChild<QPushButton*>(QStringLiteral("csvButton")),
                          Qt::LeftButton);
        QCOMPARE(answers.answered(), 1);
    }
    checkCsv(csv);
    QVERIFY(teacher.errors.isEmpty());
}

TOVMAR_TEST_MAIN(tst_ClassTestWindow)
#include "tst_class_test_window.moc"
