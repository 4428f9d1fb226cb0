// SPDX-License-Identifier: GPL-3.0-or-later
// "Súbor → Výsledky triedy…": the results of one class test in a sortable table, the other files with their
// reasons, the exports; a row, double-clicked or with Enter, asks for the student's file in the replay.
#pragma once

#include "app/class_results.h"
#include "settings/preferences.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class ResultsModel;

class ResultsDialog : public QDialog {
    Q_OBJECT
  public:
    // startFolder: where a dialog of this kind starts (results: constructions; the exports); preferences
    // remember the folders chosen.
    using StartFolder = std::function<QString(Preferences::FolderKind)>;
    ResultsDialog(Preferences& preferences, StartFolder startFolder, QWidget* parent = nullptr);

    void showResults(ClassResults results);
    const ClassResults& results() const;
    // The file dialogs; false when the user cancels.
    bool chooseFolder();
    bool chooseFiles();

  signals:
    void openRequested(const QString& path);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void exportCsv();
    void exportPdf();
    // The path chosen for an export, or empty.
    QString exportPath(const QString& title, const QString& filter, const QString& ending);

    Preferences& m_preferences;
    StartFolder m_startFolder;
    ResultsModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QLabel* m_headline = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_othersTitle = nullptr;
    QListWidget* m_others = nullptr;
    QPushButton* m_folderButton = nullptr;
    QPushButton* m_filesButton = nullptr;
    QPushButton* m_csvButton = nullptr;
    QPushButton* m_pdfButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
