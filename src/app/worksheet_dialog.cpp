// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_dialog.h"

#include "app/task_set_dialog.h"
#include "app/worksheet.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/preferences.h"
#include "tutor/random_source.h"

#include <QDir>

namespace {
// Asks for a worksheet's settings in a TaskSetDialog, stores them in the preferences, then draws
// the sheet and writes it as a PDF. The texts here, marked for translation in one context, fit
// that dialog to worksheets. Control runs straight down one function: cancelling returns an empty
// string silently, a failure returns one after reporting its reason, and only a written file
// returns its path.
const TaskSetTexts kWorksheetTexts{
    "WorksheetDialog",
    QT_TRANSLATE_NOOP("WorksheetDialog", "Pracovný list"),
    QT_TRANSLATE_NOOP("WorksheetDialog", "Počet úloh:"),
    QT_TRANSLATE_NOOP("WorksheetDialog",
                      "Rovnaké semienko a voľby dajú rovnaký list; list ho uvádza v päte."),
    QT_TRANSLATE_NOOP("WorksheetDialog", "S výsledkami"),
    "answerKey",
    "pdf",
    QT_TRANSLATE_NOOP("WorksheetDialog", "Uložiť pracovný list"),
    QT_TRANSLATE_NOOP("WorksheetDialog", "Dokument PDF (*.pdf)"),
    QT_TRANSLATE_NOOP("WorksheetDialog", "Typ %1 sa na zvolených telesách nedá zadať: list ho vynechá."),
    QT_TRANSLATE_NOOP("WorksheetDialog", "Typy %1 sa na zvolených telesách nedajú zadať: list ich vynechá."),
    QT_TRANSLATE_NOOP("WorksheetDialog", "Zadajte súbor, do ktorého sa list uloží."),
};
} // namespace

QString makeWorksheetWithDialog(QWidget* parent, Preferences& preferences, RandomSource& random,
                                const QString& folder) {
    WorksheetOptions options = preferences.worksheetOptions();
    // Replaces the remembered seed, so each opening offers a newly drawn one; the 1 added turns a
    // drawn index of 0 into seed 1.
    options.seed = uint32_t(random.randomIndex(kLargestOfferedSeed) + 1);
    TaskSetDialog dialog(kWorksheetTexts, options, options.answerKey, preferences.worksheetFile(), folder,
                         parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = QDir::fromNativeSeparators(dialog.fileName());
    // Stored before the sheet is drawn, so the choices survive a failure below. The name is stored
    // as the dialog gives it; only `path` has Qt's forward slashes.
    preferences.setWorksheet(dialog.options(), dialog.fileName());
    const Worksheet sheet(dialog.options());
    if (!sheet.problem().isEmpty()) {
        reportError(sheet.problem());
        return {};
    }
    if (const QString why = sheet.write(path); !why.isEmpty()) {
        reportError(fileNotSavedText(path, why));
        return {};
    }
    return path;
}
