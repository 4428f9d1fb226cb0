// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_csv.h"

#include "app/results_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

// Turns class results into CSV bytes and saves them. resultsCsv joins lines made by csvLine into a
// header, the result rows and a closing list of other files; writeResultsCsv puts the bytes on
// disk. In csvLine the apostrophe is added before quoting is decided, so =1;2 ends up as "'=1;2"
// with the apostrophe inside the quotes.
QByteArray csvLine(const QStringList& fields) {
    QStringList quoted;
    for (QString field : fields) {
        // A name typed by a student must not become a spreadsheet's formula.
        if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
            field.prepend(QLatin1Char('\''));
        const bool quote = field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) ||
                           field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                           field != field.trimmed();
        if (quote)
            field =
                QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        quoted << field;
    }
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

QByteArray resultsCsv(const ClassResults& results) {
    QByteArray csv("\xEF\xBB\xBF");
    QStringList header;
    // The header and the rows below walk the same columns in the same order and both add the file
    // last; a column added to one loop alone would shift the titles against the values.
    for (int c = 0; c < kResultColumnCount; ++c)
        header << (ResultColumn(c) == ResultColumn::Time
                       ? QCoreApplication::translate("ResultsCsv", "Čas (s)")
                       : resultColumnTitle(ResultColumn(c)));
    header << QCoreApplication::translate("ResultsCsv", "Súbor");
    csv += csvLine(header);
    for (const ResultRow& row : results.rows) {
        QStringList fields;
        for (int c = 0; c < kResultColumnCount; ++c)
            fields << (ResultColumn(c) == ResultColumn::Time ? QString::number(row.result.totals.seconds)
                                                             : resultText(row, ResultColumn(c)));
        fields << QDir::toNativeSeparators(row.file);
        csv += csvLine(fields);
    }
    // The problem, if there is one, comes before the two titles. The titles are written even when
    // no file was rejected and only a problem is reported.
    if (!results.rejected.empty() || !results.problem.isEmpty()) {
        csv += "\r\n";
        if (!results.problem.isEmpty())
            csv += csvLine({results.problem});
        csv += csvLine({QCoreApplication::translate("ResultsCsv", "Iné súbory"),
                        QCoreApplication::translate("ResultsCsv", "Dôvod")});
        for (const RejectedFile& file : results.rejected)
            csv += csvLine({QDir::toNativeSeparators(file.file), file.reason});
    }
    return csv;
}

QString writeResultsCsv(const QString& path, const ClassResults& results) {
    QSaveFile file(path);
    // The chain stops at the first step that fails, and errorString() then tells why. write()
    // returns -1 on failure, hence the test against 0. Until commit() succeeds, an earlier file at
    // this path stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(resultsCsv(results)) >= 0 && file.commit())
        return {};
    return QCoreApplication::translate("TovmarFile", "súbor sa nedá zapísať (%1)").arg(file.errorString());
}
