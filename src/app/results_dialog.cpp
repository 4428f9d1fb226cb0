// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_dialog.h"

#include "app/results_csv.h"
#include "app/results_model.h"
#include "app/results_pdf.h"
#include "app/results_table.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/preferences.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Shows a class's test results in a sortable table, lists the files that were rejected, and
// exports the results as CSV or PDF. The chosen folder or files are read into a ClassResults,
// which showResults hands to m_model; the headline, the list and both exports then read it back
// from there. The table sees the model through the proxy m_sorted, so a row number from the table
// must be mapped back before m_model can use it. The visible captions are set in retranslate,
// which runs at construction, after new results and on a change of language.
QPushButton* dialogButton(QWidget* parent, QHBoxLayout* row, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    // Enter belongs to the table: it opens the row.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}
} // namespace

ResultsDialog::ResultsDialog(Preferences& preferences, StartFolder startFolder, QWidget* parent)
    : QDialog(parent), m_preferences(preferences), m_startFolder(std::move(startFolder)),
      m_model(new ResultsModel(this)), m_sorted(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("resultsDialog"));
    auto* layout = new QVBoxLayout(this);
    m_headline = new QLabel(this);
    m_headline->setObjectName(QStringLiteral("headline"));
    layout->addWidget(m_headline);
    m_sorted->setSourceModel(m_model);
    // Rows are compared by what the model returns for Qt::UserRole, not by the text displayed. The
    // locale-aware setting matters only where those values are strings.
    m_sorted->setSortRole(Qt::UserRole);
    m_sorted->setSortLocaleAware(true);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("resultsTable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Enabling sorting sorts at once by whatever the header currently indicates, so the first
    // column and the direction are set explicitly after it.
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The stretch factor gives the table the spare height when the dialog grows.
    layout->addWidget(m_table, 1);
    m_hint = new QLabel(this);
    layout->addWidget(m_hint);
    m_othersTitle = new QLabel(this);
    m_others = new QListWidget(this);
    m_others->setObjectName(QStringLiteral("otherFiles"));
    m_others->setMaximumHeight(110);
    layout->addWidget(m_othersTitle);
    layout->addWidget(m_others);
    auto* row = new QHBoxLayout;
    m_folderButton = dialogButton(this, row, "folderButton");
    m_filesButton = dialogButton(this, row, "filesButton");
    row->addStretch(1);
    m_csvButton = dialogButton(this, row, "csvButton");
    m_pdfButton = dialogButton(this, row, "pdfButton");
    m_closeButton = dialogButton(this, row, "closeButton");
    layout->addLayout(row);

    // The index belongs to the sorted proxy. If the model's row 5 is sorted to the top, it arrives
    // here as row 0, and mapToSource turns it back into 5; without that, another student's file
    // would open.
    connect(m_table, &QTableView::activated, this, [this](const QModelIndex& index) {
        emit openRequested(m_model->filePath(m_sorted->mapToSource(index).row()));
    });
    connect(m_folderButton, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(m_filesButton, &QPushButton::clicked, this, [this] { chooseFiles(); });
    connect(m_csvButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(m_pdfButton, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Needs every label and button to exist, so it comes after they are all created.
    retranslate();
    resize(1180, 560);
}

void ResultsDialog::showResults(ClassResults results) {
    // The model must take the new results first: everything below, including the headline, reads
    // them back from it.
    m_model->setResults(std::move(results));
    // Column widths are computed once from the current contents, so they have to be set again for
    // each new set of results.
    m_table->resizeColumnsToContents();
    m_others->clear();
    for (const RejectedFile& file : m_model->results().rejected) {
        // Passing m_others as the parent appends the item to the list, which then owns it. The
        // line shows only the file name; the full path goes into the tooltip.
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 – %2").arg(QFileInfo(file.file).fileName(), file.reason), m_others);
        item->setToolTip(QDir::toNativeSeparators(file.file));
    }
    const bool others = !m_model->results().rejected.empty();
    m_othersTitle->setVisible(others);
    m_others->setVisible(others);
    // The headline is made from the results, so it has to be rebuilt along with them.
    retranslate();
}

const ClassResults& ResultsDialog::results() const {
    return m_model->results();
}

// Returns false when the dialog is cancelled, and then neither the results on show nor the
// remembered folder changes.
bool ResultsDialog::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Priečinok s výsledkami testu"), m_startFolder(Preferences::FolderKind::Construction));
    if (folder.isEmpty())
        return false;
    m_preferences.rememberFolder(Preferences::FolderKind::Construction, folder);
    showResults(readClassResultsFolder(folder));
    return true;
}

bool ResultsDialog::chooseFiles() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Výsledky testu"), m_startFolder(Preferences::FolderKind::Construction),
        tr("Konštrukcie (*.tovmar)"));
    if (files.isEmpty())
        return false;
    // One file stands for the whole selection here; the list is known not to be empty at this
    // point.
    m_preferences.rememberFile(Preferences::FolderKind::Construction, files.constFirst());
    showResults(readClassResultsFiles(files));
    return true;
}

// An empty result means that the user cancelled. The ending is added only to a name with no
// suffix: "trieda" becomes "trieda.csv", while "trieda.txt" is kept as typed.
QString ResultsDialog::exportPath(const QString& title, const QString& filter, const QString& ending) {
    QString path =
        QFileDialog::getSaveFileName(this, title, m_startFolder(Preferences::FolderKind::Export), filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ending;
    return path;
}

void ResultsDialog::exportCsv() {
    const QString path =
        exportPath(tr("Uložiť výsledky ako CSV"), tr("Tabuľka CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // Remembered before writing, so the choice is kept even if the file cannot be saved.
    m_preferences.rememberFile(Preferences::FolderKind::Export, path);
    // Rows are written in the model's order: sorting the table rearranges only the proxy.
    if (const QString why = writeResultsCsv(path, results()); !why.isEmpty())
        reportError(fileNotSavedText(path, why));
}

// Follows the same steps as exportCsv: a cancelled dialog ends it quietly, and a reason that is
// not empty is reported together with the path.
void ResultsDialog::exportPdf() {
    const QString path =
        exportPath(tr("Uložiť výsledky ako PDF"), tr("Dokument PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    m_preferences.rememberFile(Preferences::FolderKind::Export, path);
    if (const QString why = writeResultsPdf(path, results()); !why.isEmpty())
        reportError(fileNotSavedText(path, why));
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes on to
// QDialog, which does its own handling.
void ResultsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Safe to repeat, as it only sets texts again from the current language and results. A new caption
// belongs here and not in the constructor, or it would keep its old language after a switch.
void ResultsDialog::retranslate() {
    setWindowTitle(tr("Výsledky triedy"));
    m_headline->setText(resultsHeadline(results()));
    m_othersTitle->setText(tr("Súbory, ktoré nie sú výsledkami tohto testu:"));
    m_folderButton->setText(tr("Priečinok…"));
    m_filesButton->setText(tr("Súbory…"));
    m_csvButton->setText(tr("Uložiť CSV…"));
    m_pdfButton->setText(tr("Uložiť PDF…"));
    m_closeButton->setText(tr("Zavrieť"));
    m_hint->setText(tr("Dvojklik alebo Enter na riadku prehrá súbor žiaka."));
    // The table's texts come from the model, so it has to be told separately.
    m_model->retranslate();
}
