// SPDX-License-Identifier: GPL-3.0-or-later
// Checks "Súbor → Pracovný list…" through the real window: the choices made in the dialog become the sheet's
// (read back from the PDF's footer), OK only for a sheet that can be made, the file chosen with "Vybrať…", a
// file that cannot be written reported with its reason, and the choices offered again the next time.
#include "test_main.h"
#include "solid_kinds.h"
#include "modal_answers.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// Returns the PDF's text by running the pdftotext program, which must be on the path; "-" sends
// its output to stdout, and "-layout" keeps words of one printed line together, so a whole footer
// can be searched for. If the program does not start or finish within 60 seconds, the text may be
// empty or cut short, and the contains() checks then fail.
QString dialogPdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Finds a control by object name and type; a control of another type under that name counts as
// missing. Callers use the result without a null check, so the warning is what tells which name
// went missing.
template <typename T> T* dialogControl(QWidget* dialog, const char* name) {
    T* control = dialog->findChild<T*>(QLatin1String(name));
    if (!control)
        qWarning("no control %s", name);
    return control;
}

// The button box is looked up by type alone, so this relies on the dialog having just one. Null if
// there is no box or no OK button in it.
QPushButton* dialogOk(QWidget* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

// Sets the dialog's boxes: exactly these solids and kinds (numbered from 1) on.
void chooseIn(QWidget* dialog, const QStringList& solids, const QList<int>& kinds) {
    // Boxes are switched off as well as on, so neither defaults nor choices remembered from an
    // earlier dialog remain. The names are built from the kind, e.g. "ihlan" gives "solid_ihlan".
    for (SolidKind kind : solidKinds())
        dialogControl<QCheckBox>(dialog,
                                 qPrintable(QStringLiteral("solid_%1").arg(QLatin1String(kind->name))))
            ->setChecked(solids.contains(QLatin1String(kind->name)));
    for (int k = 1; k <= 4; ++k)
        dialogControl<QCheckBox>(dialog, qPrintable(QStringLiteral("kind_%1").arg(k)))
            ->setChecked(kinds.contains(k));
}
} // namespace

// Each test function queues its answers before it triggers the action, since the dialog is modal
// and has to be answered while trigger() is still running. The count of answers is compared
// afterwards, so a dialog that never appeared fails the test.
class tst_WorksheetDialog : public QObject {
    Q_OBJECT
  private slots:
    void choicesMakeTheSheet();
    void okOnlyForAPossibleSheet_data();
    void okOnlyForAPossibleSheet();
    void unwritableFileReported();
};

void tst_WorksheetDialog::choicesMakeTheSheet() {
    WindowFixture w;
    const QString path = w.dir.filePath(QStringLiteral("trieda.pdf"));
    // Outside the range accepted below, so the check also fails if the first answer never ran.
    int shownSeed = -1;
    {
        ModalAnswers answers(
            {[&](QWidget* dialog) {
                 chooseIn(dialog, {QStringLiteral("ihlan"), QStringLiteral("hranol3")}, {1, 3});
                 dialogControl<QSpinBox>(dialog, "taskCount")->setValue(5);
                 dialogControl<QCheckBox>(dialog, "answerKey")->setChecked(false);
                 // Read before the next line overwrites it with a fixed seed, which lets the
                 // footer be compared word for word.
                 shownSeed = dialogControl<QSpinBox>(dialog, "seed")->value();
                 dialogControl<QSpinBox>(dialog, "seed")->setValue(4242);
                 // "Vybrať…" opens the save dialog, answered next: after this answer has returned, as
                 // the answers' timer does not fire inside itself.
                 QTimer::singleShot(0, dialog, [dialog] {
                     QTest::mouseClick(dialogControl<QPushButton>(dialog, "chooseFile"), Qt::LeftButton);
                 });
             },
             ModalAnswers::chooseFile(w.dir.filePath(QStringLiteral("trieda"))),
             // Back in the dialog: the name chosen, with its ".pdf" added.
             [&](QWidget* dialog) {
                 // The save dialog was given "trieda" without a suffix, while path ends in
                 // "trieda.pdf".
                 QCOMPARE(dialogControl<QLineEdit>(dialog, "fileName")->text(),
                          QDir::toNativeSeparators(path));
                 QTest::mouseClick(dialogOk(dialog), Qt::LeftButton);
             }});
        w.control<QAction>("worksheetAction")->trigger();
        QCOMPARE(answers.answered(), 3);
    }
    QVERIFY(w.errors.isEmpty());
    QVERIFY(shownSeed >= 1); // a seed is offered, not left empty
    const QString text = dialogPdfText(path);
    QVERIFY2(text.contains(QStringLiteral(
                 "Semienko 4242 · telesá: trojboký hranol, štvorboký ihlan · typy: 1, 3 · úloh: 5")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Strana 1 / 1"))); // no key
    // Absence alone would also hold for empty text; the checks above have already shown that the
    // sheet was read.
    QVERIFY(!text.contains(QStringLiteral("Výsledky")));

    // The next time the same choices are offered, with a new seed.
    bool offeredAgain = false;
    {
        ModalAnswers answers({[&](QWidget* dialog) {
            // Gathered into one flag and checked after the dialog has closed, so a choice that was
            // not kept still lets Cancel be clicked.
            offeredAgain =
                dialogControl<QCheckBox>(dialog, "solid_ihlan")->isChecked() &&
                dialogControl<QCheckBox>(dialog, "solid_hranol3")->isChecked() &&
                !dialogControl<QCheckBox>(dialog, "solid_kocka")->isChecked() &&
                dialogControl<QCheckBox>(dialog, "kind_3")->isChecked() &&
                !dialogControl<QCheckBox>(dialog, "kind_2")->isChecked() &&
                dialogControl<QSpinBox>(dialog, "taskCount")->value() == 5 &&
                !dialogControl<QCheckBox>(dialog, "answerKey")->isChecked() &&
                dialogControl<QLineEdit>(dialog, "fileName")->text() == QDir::toNativeSeparators(path);
            QVERIFY(dialogControl<QSpinBox>(dialog, "seed")->value() != 4242);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        }});
        w.control<QAction>("worksheetAction")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    QVERIFY(offeredAgain);
}

void tst_WorksheetDialog::okOnlyForAPossibleSheet_data() {
    QTest::addColumn<QStringList>("solids");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ok");
    // The message shown in the dialog; empty means that none is visible. It can accompany an
    // enabled OK, as a warning.
    QTest::addColumn<QString>("state");
    QTest::newRow("cube, all kinds") << QStringList{"kocka"} << QList<int>{1, 2, 3, 4} << "a.pdf" << true
                                     << "";
    QTest::newRow("no solid") << QStringList{} << QList<int>{1, 2, 3, 4} << "a.pdf" << false
                              << "Zvoľte aspoň jedno teleso.";
    QTest::newRow("no kind") << QStringList{"kocka"} << QList<int>{} << "a.pdf" << false
                             << "Zvoľte aspoň jeden typ úloh.";
    // Both chosen kinds are impossible on this solid, so nothing would be left for the sheet and
    // OK is off. In the next row kinds 1 and 3 remain, so OK is on and the message only names 2
    // and 4.
    QTest::newRow("tetrahedron: no parallels, no skew triple")
        << QStringList{"stvorsten"} << QList<int>{2, 4} << "a.pdf" << false
        << "Zvolené typy úloh sa na zvolených telesách nedajú zadať.";
    QTest::newRow("tetrahedron: some kinds left out")
        << QStringList{"stvorsten"} << QList<int>{1, 2, 3, 4} << "a.pdf" << true
        << "Typy 2, 4 sa na zvolených telesách nedajú zadať: list ich vynechá.";
    // A single kind left out takes the singular wording, "Typ 2" instead of "Typy 2, 4".
    QTest::newRow("hexagonal pyramid: no parallels")
        << QStringList{"ihlan6"} << QList<int>{1, 2, 3, 4} << "a.pdf" << true
        << "Typ 2 sa na zvolených telesách nedá zadať: list ho vynechá.";
    QTest::newRow("frustum and pentagonal prism, all kinds")
        << QStringList{"zrezany", "hranol5"} << QList<int>{1, 2, 3, 4} << "a.pdf" << true << "";
    // The name is two spaces, not an empty string: a blank name counts as no file.
    QTest::newRow("no file") << QStringList{"kocka"} << QList<int>{1} << "  " << false
                             << "Zadajte súbor, do ktorého sa list uloží.";
}

void tst_WorksheetDialog::okOnlyForAPossibleSheet() {
    QFETCH(QStringList, solids);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, file);
    QFETCH(bool, ok);
    QFETCH(QString, state);
    WindowFixture w;
    // Both results start with values that no row expects, so an answer that never ran cannot pass.
    bool okEnabled = !ok;
    QString shownState = QStringLiteral("(none)");
    {
        ModalAnswers answers({[&](QWidget* dialog) {
            dialogControl<QLineEdit>(dialog, "fileName")->setText(file);
            chooseIn(dialog, solids, kinds);
            // Read straight after the boxes change, so the dialog must update OK and its message
            // at once, not on a later timer.
            okEnabled = dialogOk(dialog)->isEnabled();
            auto* label = dialogControl<QLabel>(dialog, "state");
            // A hidden label may still hold an old text, so only a visible one counts.
            // isVisibleTo() asks about the label relative to the dialog, whether or not the dialog
            // itself is on screen.
            shownState = label->isVisibleTo(dialog) ? label->text() : QString();
            dialog->close();
        }});
        w.control<QAction>("worksheetAction")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    QCOMPARE(okEnabled, ok);
    QCOMPARE(shownState, state);
}

void tst_WorksheetDialog::unwritableFileReported() {
    WindowFixture w;
    // The folder "chýba" is never created, so the file cannot be opened for writing.
    const QString path = w.dir.filePath(QStringLiteral("chýba/list.pdf"));
    {
        ModalAnswers answers({[&](QWidget* dialog) {
            // Only the file is set; the dialog's own default choices must make a possible sheet,
            // or OK would be disabled and the click would do nothing.
            dialogControl<QLineEdit>(dialog, "fileName")->setText(path);
            QTest::mouseClick(dialogOk(dialog), Qt::LeftButton);
        }});
        w.control<QAction>("worksheetAction")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    QCOMPARE(w.errors.size(), 1);
    // Only the beginning is compared: the reason after the colon is left open.
    QVERIFY2(w.errors[0].startsWith(
                 QStringLiteral("Súbor „%1“ sa nedá uložiť: ").arg(QDir::toNativeSeparators(path))),
             qPrintable(w.errors[0]));
    QVERIFY(!QFile::exists(path));
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after the declaration, for its meta-object code to compile.
TOVMAR_TEST_MAIN(tst_WorksheetDialog)
#include "tst_worksheet_dialog.moc"
