// SPDX-License-Identifier: GPL-3.0-or-later
// "Súbor → Pracovný list…": the dialog that chooses what a worksheet is made from and where it is written.
#pragma once

#include "settings/worksheet_options.h"

#include <QDialog>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class Preferences;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RandomSource;

class WorksheetDialog : public QDialog {
    Q_OBJECT
  public:
    // options: shown at first (its seed too); file: the PDF's name at first; folder: where "Vybrať…" starts
    // when the name has none.
    WorksheetDialog(const WorksheetOptions& options, const QString& file, const QString& folder,
                    QWidget* parent = nullptr);

    WorksheetOptions options() const;
    // The name typed or chosen, ".pdf" added when it has no such ending.
    QString fileName() const;

  private:
    // OK only for a sheet that can be made, and the reason shown when it cannot.
    void updateState();
    void chooseFile();

    std::vector<std::pair<SolidKind, QCheckBox*>> m_solidBoxes; // in the order of solidKinds()
    QSpinBox* m_tasks = nullptr;
    std::array<QCheckBox*, kTaskKinds.size()> m_kindBoxes{}; // in the order of kTaskKinds
    QSpinBox* m_seed = nullptr;
    QCheckBox* m_keyBox = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QLabel* m_state = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QString m_folder;
};

// The menu's item: the dialog with the choices made last and a new seed, then the sheet written, a failure
// shown with its reason. Returns the file written, or an empty string.
QString makeWorksheetWithDialog(QWidget* parent, Preferences& preferences, RandomSource& random,
                                const QString& folder);
