// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_test_dialog.h"

#include "app/class_test.h"
#include "app/task_set_dialog.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/preferences.h"
#include "tutor/random_source.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Lets the teacher choose a class test's tasks and file in a TaskSetDialog worded by this table,
// then draws the test and writes it. The accepted choices go to makeClassTest and its result to
// writeClassTestFile. A failure of either is reported and returns an empty string; cancelling
// returns the same without a message. QT_TRANSLATE_NOOP only marks the texts, so the table holds
// the Slovak sources, not translations.
const TaskSetTexts kClassTestTexts{
    "ClassTestDialog",
    QT_TRANSLATE_NOOP("ClassTestDialog", "Test pre triedu"),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Počet rôznych úloh:"),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Rovnaké semienko a voľby dajú rovnaké úlohy; žiak dostane úlohu "
                                         "podľa semienka a svojho mena."),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Rovnaká úloha pre všetkých"),
    "sameTask",
    "tovmar",
    QT_TRANSLATE_NOOP("ClassTestDialog", "Uložiť test pre triedu"),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Testy pre triedu (*.tovmar)"),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Typ %1 sa na zvolených telesách nedá zadať: test ho vynechá."),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Typy %1 sa na zvolených telesách nedajú zadať: test ich vynechá."),
    QT_TRANSLATE_NOOP("ClassTestDialog", "Zadajte súbor, do ktorého sa test uloží."),
};
} // namespace

QString makeClassTestWithDialog(QWidget* parent, const Preferences& preferences, RandomSource& random,
                                const QString& folder) {
    WorksheetOptions options = preferences.worksheetOptions();
    // Set before the dialog is built, because the dialog takes the options in its constructor. The
    // other choices stay as stored.
    options.seed = uint32_t(random.randomIndex(kLargestOfferedSeed) + 1);
    TaskSetDialog dialog(kClassTestTexts, options, false, QString(), folder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Qt's own form of the path uses forward slashes: on Windows "C:\testy\8.A.tovmar" becomes
    // "C:/testy/8.A.tovmar". The title "8.A" is taken from it, and it is also the path returned.
    const QString path = QDir::fromNativeSeparators(dialog.fileName());
    QString why;
    const std::optional<ClassTest> test =
        makeClassTest(dialog.options(), dialog.isChecked(), QFileInfo(path).completeBaseName(),
                      newClassTestIdentity(), &why);
    if (!test) {
        reportError(why);
        return {};
    }
    if (!writeClassTestFile(path, *test, &why)) {
        reportError(fileNotSavedText(path, why));
        return {};
    }
    return path;
}
