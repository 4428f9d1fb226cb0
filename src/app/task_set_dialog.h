// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that chooses a set of tasks for a class (the solids, the kinds, their number, the seed), one
// choice of its own and the file it goes to: the worksheet's and the class test's.
#pragma once

#include "settings/worksheet_options.h"

#include <QDialog>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The sources of what differs between the two dialogs, each translated in `context`.
struct TaskSetTexts {
    const char* context;
    const char* title;
    const char* taskCountLabel;
    const char* seedHint;
    const char* checkText;       // the choice of its own
    const char* checkName;       // its object name
    const char* fileEnding;      // without the dot
    const char* fileDialogTitle; // "Vybrať…"
    const char* fileFilter;
    const char* skippedKind;  // %1: the one kind that none of the solids can have
    const char* skippedKinds; // %1: the kinds that none of the solids can have
    const char* noFile;
};

class TaskSetDialog : public QDialog {
    Q_OBJECT
  public:
    // options: shown at first (its seed too); checked: the choice of its own; file: the file's name at
    // first; folder: where "Vybrať…" starts when the name has none.
    TaskSetDialog(const TaskSetTexts& texts, const WorksheetOptions& options, bool checked,
                  const QString& file, const QString& folder, QWidget* parent = nullptr);

    // The tasks chosen (answerKey: the choice of its own).
    WorksheetOptions options() const;
    bool isChecked() const;
    // The name typed or chosen, the ending added when it has none.
    QString fileName() const;

  private:
    void addKindChoices(QVBoxLayout* layout, const WorksheetOptions& options);
    void addForm(QVBoxLayout* layout, const WorksheetOptions& options, bool checked, const QString& file);
    QString text(const char* source) const;
    QString withEnding(const QString& path) const;
    // OK only for a set that can be made, and the reason shown when it cannot.
    void updateState();
    void chooseFile();

    TaskSetTexts m_texts;
    std::vector<std::pair<SolidKind, QCheckBox*>> m_solidBoxes; // in the order of solidKinds()
    QSpinBox* m_tasks = nullptr;
    std::array<QCheckBox*, kTaskKinds.size()> m_kindBoxes{}; // in the order of kTaskKinds
    QSpinBox* m_seed = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QLabel* m_state = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QString m_folder;
};

// A new set's seed: short enough to read out to a class and type again.
inline constexpr int kLargestOfferedSeed = 999999;
