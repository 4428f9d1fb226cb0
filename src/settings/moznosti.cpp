// Builds the options dialog at fixed positions and copies the settings into and out of it.
#include "settings/moznosti.h"

#include "settings/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace {
// Builds a dialog of fixed size from controls at set coordinates and moves the options between its
// check boxes and a settings object. The constructor makes the controls with Place, then lets
// GrowToFitTexts widen whatever is too small for its text. LoadSettings and StoreSettings both go
// through KindBox, so one table ties a box to its bit. The buttons only close the dialog with a
// result: settings change when StoreSettings is called, not on OK itself.
constexpr int kKindCount = 4;
constexpr int kRightMargin = 8; // pixels between the widest control and the dialog's edge

// The parent owns the control and deletes it with the dialog, so the stored pointers need no
// delete.
template <typename T>
T* Place(QWidget* parent, const QString& caption, const QRect& geometry, const QString& tip = {}) {
    auto* control = new T(caption, parent);
    control->setGeometry(geometry);
    control->setToolTip(tip);
    return control;
}
} // namespace

TformSettings::TformSettings(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Možnosti"));
    setFixedSize(222, 234);
    // The font must be set before GrowToFitTexts runs, because the size hints are measured with
    // it.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    Label1 = Place<QLabel>(this, QStringLiteral("Zadávať z nasledujúcich možností:"), {27, 0, 165, 13});
    CheckBoxlahke = Place<QCheckBox>(this, QStringLiteral("Stačí spojiť"), {8, 24, 199, 17}, //
                                     QStringLiteral("Najľahšie"));
    CheckBoxrovnobezky = Place<QCheckBox>(this, QStringLiteral("Stačí robiť rovnobežky"), {8, 48, 199, 17});
    CheckBoxpredlz = Place<QCheckBox>(this, QStringLiteral("Je nutné predlžovať hranu"), {8, 72, 199, 17});
    CheckBoxbrutal =
        Place<QCheckBox>(this, QStringLiteral("Žiadne 2 body nie sú v jednej stene"), {8, 96, 199, 17},
                         QStringLiteral("Pri tomto type úlohy je nutný zložitý postup"));
    CheckBoxauto = Place<QCheckBox>(this, QStringLiteral("Automaticky zadať body"), {8, 152, 193, 17},
                                    QStringLiteral("Zadať body vždy pri novej kocke"));
    Button1 = Place<QPushButton>(this, QStringLiteral("OK"), {8, 192, 89, 33},
                                 QStringLiteral("Zavrieť okno a použiť zmeny"));
    Button2 = Place<QPushButton>(this, QStringLiteral("Zrušiť"), {120, 192, 89, 33},
                                 QStringLiteral("Zavrieť okno a ignorovať zmeny"));
    GrowToFitTexts();
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// The positions were laid out for a narrower font: a control grows to its whole text where it stands, and the
// dialog grows with it.
void TformSettings::GrowToFitTexts() {
    // Starts from the present width, so the dialog can widen but not shrink. A box at x = 8 that
    // needs 230 pixels ends at 238 and, with the margin of 8, asks for a width of 246; one that
    // fits its 199 asks for 215 and leaves 222 standing.
    int right = width();
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, CheckBoxlahke, CheckBoxrovnobezky,
                                                            CheckBoxpredlz, CheckBoxbrutal, CheckBoxauto}) {
        const QSize needed = control->sizeHint();
        control->resize(std::max(control->width(), needed.width()), std::max(control->height(), needed.height()));
        right = std::max(right, control->geometry().right() + 1 + kRightMargin);
    }
    setFixedSize(right, height());
}

// The order of the table is the order of the bits in TaskKinds. k must be 0 to 3, as the index is
// not checked.
QCheckBox* TformSettings::KindBox(int k) const {
    const std::array<QCheckBox*, kKindCount> boxes = {CheckBoxlahke, CheckBoxrovnobezky, CheckBoxpredlz,
                                                      CheckBoxbrutal};
    return boxes[k];
}

void TformSettings::LoadSettings(const TSettings& settings) {
    for (int k = 0; k < kKindCount; ++k)
        KindBox(k)->setChecked(settings.KindEnabled(k));
    CheckBoxauto->setChecked(settings.AutoTaskOn());
}

void TformSettings::StoreSettings(TSettings& settings) const {
    // Built from zero, so a cleared box clears its bit. Boxes 0 and 2 ticked give 1 + 4 = 5; no
    // box ticked gives 0, which is stored as it is.
    uint8_t kinds = 0;
    for (int k = 0; k < kKindCount; ++k)
        if (KindBox(k)->isChecked())
            kinds |= uint8_t(1u << k);
    settings.TaskKinds = kinds;
    settings.AutoTask = CheckBoxauto->isChecked() ? 1 : 0;
}
