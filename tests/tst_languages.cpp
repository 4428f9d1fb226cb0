// SPDX-License-Identifier: GPL-3.0-or-later
// The program in another language: the instruction texts of the real window and the dialogs' captions.
#include "test_main.h"
#include "marking_translator.h"
#include "window_fixture.h"

#include "instructions/instruction_window.h"
#include "instructions/text_files.h"
#include "platform/string_list.h"
#include "settings/options_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// MessageOverSituation is the case where a finished message covers the situation text, so the
// switch must leave the message alone and still change the text under it.
enum class Shown { Situation, General, MessageOverSituation };

// The text of the language's file as the window shows it.
QString languageText(const QString& language, const QString& file) {
    // Slovak texts lie directly in the data folder and other languages in a subfolder named by
    // their code, so "en" reads from en/ under TOVMAR_DATA_DIR.
    const QString folder =
        language == "sk" ? QString(TOVMAR_DATA_DIR) : QDir(TOVMAR_DATA_DIR).filePath(language);
    return loadStringList(QDir(folder).filePath(file)).join('\n');
}
} // namespace

// Must stand at global scope and before the first addColumn<Shown>, so that QTest can store the
// enum in a data row.
Q_DECLARE_METATYPE(Shown)

class tst_Languages : public QObject {
    Q_OBJECT
  private slots:
    void instructionTexts_data();
    void instructionTexts();
    void optionsDialogCaptions();
};

void tst_Languages::instructionTexts_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("language");

    QTest::newRow("situation in English") << Shown::Situation << "en";
    QTest::newRow("situation in Czech") << Shown::Situation << "cs";
    QTest::newRow("general description in English") << Shown::General << "en";
    QTest::newRow("a message stays, then the English situation") << Shown::MessageOverSituation << "en";
}

// The real window's instruction texts switched to another language show what was shown in it, and back.
void tst_Languages::instructionTexts() {
    QFETCH(Shown, shown);
    QFETCH(QString, language);
    WindowFixture w;
    InstructionWindow* window = w.form->instructionWindow();
    w.clickButton("taskButton");
    if (shown == Shown::General)
        window->showGeneral();
    else
        window->showSituation();
    // The file name is worked out once, before the switch, and used for both languages, so a
    // translated file must bear the same name as the Slovak one.
    const QString file =
        shown == Shown::General ? generalTextFile() : situationTextFile(int(window->currentText()));
    QCOMPARE(w.shownText(), languageText("sk", file));
    if (shown == Shown::MessageOverSituation) {
        // Only an ended message can be taken away later by dismissFinishedMessage(), hence the
        // pair of calls.
        window->addMessage("Správa");
        window->endMessage();
    }
    const QString message = w.shownText();

    window->setLanguage(language);

    // Checked before the texts, so that a reported error appears in its own words and not as a
    // mere difference of texts.
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QCOMPARE(window->language(), language);
    if (shown == Shown::MessageOverSituation) {
        QCOMPARE(w.shownText(), message);
        window->dismissFinishedMessage();
    }
    QCOMPARE(w.shownText(), languageText(language, file));
    // Without this the comparison above would also pass if the language's file were a copy of the
    // Slovak one, or if both were empty.
    QVERIFY(w.shownText() != languageText("sk", file));
    window->setLanguage("sk");
    QCOMPARE(w.shownText(), languageText("sk", file));
}

// The dialog sets every caption and tip again when the language changes.
void tst_Languages::optionsDialogCaptions() {
    OptionsDialog dialog;
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    // The fixed count keeps the loops below from passing on an empty or incomplete list; a button
    // added to the dialog has to be counted here.
    QVERIFY(buttons.size() == 7);
    // Keyed by pointer, so the dialog must change its captions in place: buttons created anew on a
    // language change would leave these pointers dangling.
    QMap<QAbstractButton*, QString> slovak;
    for (QAbstractButton* button : buttons)
        slovak[button] = button->text();
    const QString title = dialog.windowTitle();
    const int width = dialog.width();

    MarkingTranslator translator({"OptionsDialog"});
    translator.install();

    QCOMPARE(dialog.windowTitle(), MarkingTranslator::marked(title));
    QCOMPARE(dialog.findChild<QLabel*>("kindsLabel")->text(),
             MarkingTranslator::marked("Zadávať z nasledujúcich možností:"));
    // A kind's number ("1. ") is no text to translate.
    const QRegularExpression number(QStringLiteral("^\\d\\. "));
    for (QAbstractButton* button : buttons) {
        // From "1. abc" this takes "1. " and only "abc" is expected to be marked. A caption
        // without a number gives an empty prefix and is compared whole. Only a single digit
        // matches.
        const QString prefix = number.match(slovak[button]).captured();
        QCOMPARE(button->text(), prefix + MarkingTranslator::marked(slovak[button].mid(prefix.size())));
        // The Slovak tips were not recorded, so only the opening bracket of a marked text is
        // looked for; buttons without a tip are passed over.
        if (!button->toolTip().isEmpty())
            QVERIFY2(button->toolTip().startsWith('['), qPrintable(button->toolTip()));
    }
    QCOMPARE(dialog.findChild<QCheckBox*>("skewBox")->toolTip(),
             MarkingTranslator::marked("Pri tomto type úlohy je nutný zložitý postup"));
    // The longer captions still fit.
    for (QAbstractButton* button : buttons)
        if (qobject_cast<QCheckBox*>(button))
            QVERIFY2(button->geometry().right() < dialog.width(), qPrintable(button->objectName()));
    QVERIFY(dialog.width() >= width);

    translator.remove();
    QCOMPARE(dialog.windowTitle(), title);
    for (QAbstractButton* button : buttons)
        QCOMPARE(button->text(), slovak[button]);
}

TOVMAR_TEST_MAIN(tst_Languages)
#include "tst_languages.moc"
