// The options dialog "Možnosti": which task kinds the generator may set and the automatic task.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class TSettings;

class TformSettings : public QDialog {
    Q_OBJECT
  public:
    explicit TformSettings(QWidget* owner = nullptr);

    void LoadSettings(const TSettings& settings);
    // Bits 4..7 of the kinds are dropped; AutoTask becomes 0 or 1.
    void StoreSettings(TSettings& settings) const;

    QLabel* Label1;
    QCheckBox* CheckBoxlahke;
    QCheckBox* CheckBoxrovnobezky;
    QCheckBox* CheckBoxpredlz;
    QCheckBox* CheckBoxbrutal;
    QCheckBox* CheckBoxauto;
    QPushButton* Button1;
    QPushButton* Button2;

  private:
    // Box k stands for task kind k.
    QCheckBox* KindBox(int k) const;
    void GrowToFitTexts();
};
