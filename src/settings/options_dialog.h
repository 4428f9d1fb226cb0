// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog "Možnosti": which task kinds the generator may set and the automatic task.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class Settings;
enum class TaskKind;

// The kind's name as the dialog's box shows it, also where a message speaks of the kind.
QString taskKindName(TaskKind kind);
// "1. Stačí spojiť": numbered as the worksheet and the command line number the kinds.
QString numberedTaskKindName(TaskKind kind);

class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsDialog(QWidget* owner = nullptr);

    // Whether the solid on screen is the cube, which the automatic task's hint names; another is "úloha".
    void setOnCube(bool onCube);

    void loadSettings(const Settings& settings);
    // Bits 4..7 of the kinds are dropped; the automatic task becomes 0 or 1.
    void storeSettings(Settings& settings) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QCheckBox* kindBox(TaskKind kind) const;
    // Every caption and tip in the current language: at construction and when the language changes.
    void retranslate();

    QLabel* m_kindsLabel;
    QCheckBox* m_joinBox;
    QCheckBox* m_parallelBox;
    QCheckBox* m_extendBox;
    QCheckBox* m_skewBox;
    QCheckBox* m_autoTaskBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    bool m_onCube = true;
};
