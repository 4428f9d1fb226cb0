// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_result_summary.h"

#include "app/class_result_check.h"
#include "app/class_results.h"
#include "app/results_table.h"
#include "app/user_message.h"

#include <QCoreApplication>

// Checks one result file against its test and tells the outcome as a single message. The path goes
// through readClassResultsFiles, which looks for the test beside the file. A rejected file's own
// reason is preferred to the general problem.
void showClassResultSummary(TextSink& text, const QString& path) {
    const ClassResults results = readClassResultsFiles({path});
    if (results.rows.empty()) {
        if (results.rejected.empty())
            showMessage(text,
                        QCoreApplication::translate("ClassResultSummary", "Výsledok testu sa nedá overiť."),
                        results.problem);
        else
            showMessage(
                text, QCoreApplication::translate("ClassResultSummary", "Výsledok testu sa nedá overiť: %1.")
                          .arg(results.rejected.front().reason));
        return;
    }
    const ResultRow& row = results.rows.front();
    // A row exists only when a test was found, so results.test can be read here without a check.
    QStringList lines{QCoreApplication::translate("ClassResultSummary", "%1 – test „%2“: %3.")
                          .arg(resultText(row, ResultColumn::Name), results.test->title,
                               resultText(row, ResultColumn::Task))};
    lines << classTestSummary(row.result.totals);
    if (!row.result.trusted()) {
        lines << editedOutsideText();
        // The general sentence comes first, then the details in the order in which
        // checkClassResult found them.
        for (ResultFault fault : row.result.faults)
            lines << resultFaultText(fault);
    }
    showMessage(text, lines);
}
