// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the options dialog at fixed positions and copies the settings into and out of it.
#include "settings/options_dialog.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace {
constexpr int kRightMargin = 8; // pixels between the widest control and the dialog's edge

// The caption and the tip are set by retranslate().
template <typename T> T* place(QWidget* parent, const QRect& geometry) {
    auto* control = new T(parent);
    control->setGeometry(geometry);
    return control;
}
} // namespace

QString taskKindName(TaskKind kind) {
    switch (kind) {
    case TaskKind::Join:
        return QCoreApplication::translate("OptionsDialog", "Stačí spojiť");
    case TaskKind::Parallel:
        return QCoreApplication::translate("OptionsDialog", "Stačí robiť rovnobežky");
    case TaskKind::ExtendEdge:
        return QCoreApplication::translate("OptionsDialog", "Je nutné predlžovať hranu");
    case TaskKind::Skew:
        return QCoreApplication::translate("OptionsDialog", "Žiadne 2 body nie sú v jednej stene");
    }
    return {};
}

OptionsDialog::OptionsDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFixedSize(222, 234);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_kindsLabel = place<QLabel>(this, {27, 0, 165, 13});
    m_joinBox = place<QCheckBox>(this, {8, 24, 199, 17});
    m_parallelBox = place<QCheckBox>(this, {8, 48, 199, 17});
    m_extendBox = place<QCheckBox>(this, {8, 72, 199, 17});
    m_skewBox = place<QCheckBox>(this, {8, 96, 199, 17});
    m_autoTaskBox = place<QCheckBox>(this, {8, 152, 193, 17});
    m_okButton = place<QPushButton>(this, {8, 192, 89, 33});
    m_cancelButton = place<QPushButton>(this, {120, 192, 89, 33});
    const std::pair<QWidget*, const char*> names[] = {
        {m_kindsLabel, "kindsLabel"}, {m_joinBox, "joinBox"},           {m_parallelBox, "parallelBox"},
        {m_extendBox, "extendBox"},   {m_skewBox, "skewBox"},           {m_autoTaskBox, "autoTaskBox"},
        {m_okButton, "okButton"},     {m_cancelButton, "cancelButton"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));
    retranslate();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::retranslate() {
    setWindowTitle(tr("Možnosti"));
    m_kindsLabel->setText(tr("Zadávať z nasledujúcich možností:"));
    m_joinBox->setText(taskKindName(TaskKind::Join));
    m_joinBox->setToolTip(tr("Najľahšie"));
    m_parallelBox->setText(taskKindName(TaskKind::Parallel));
    m_extendBox->setText(taskKindName(TaskKind::ExtendEdge));
    m_skewBox->setText(taskKindName(TaskKind::Skew));
    m_skewBox->setToolTip(tr("Pri tomto type úlohy je nutný zložitý postup"));
    m_autoTaskBox->setText(tr("Automaticky zadať body"));
    m_autoTaskBox->setToolTip(tr("Zadať body vždy pri novej kocke"));
    m_okButton->setText(tr("OK"));
    m_okButton->setToolTip(tr("Zavrieť okno a použiť zmeny"));
    m_cancelButton->setText(tr("Zrušiť"));
    m_cancelButton->setToolTip(tr("Zavrieť okno a ignorovať zmeny"));
    growToFitTexts();
}

void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The positions were laid out for a narrower font: a control grows to its whole text where it stands, and the
// dialog grows with it.
void OptionsDialog::growToFitTexts() {
    int right = width();
    for (QWidget* control : std::initializer_list<QWidget*>{m_kindsLabel, m_joinBox, m_parallelBox,
                                                            m_extendBox, m_skewBox, m_autoTaskBox}) {
        const QSize needed = control->sizeHint();
        control->resize(std::max(control->width(), needed.width()),
                        std::max(control->height(), needed.height()));
        right = std::max(right, control->geometry().right() + 1 + kRightMargin);
    }
    setFixedSize(right, height());
}

QCheckBox* OptionsDialog::kindBox(TaskKind kind) const {
    switch (kind) {
    case TaskKind::Join:
        return m_joinBox;
    case TaskKind::Parallel:
        return m_parallelBox;
    case TaskKind::ExtendEdge:
        return m_extendBox;
    case TaskKind::Skew:
        return m_skewBox;
    }
    return m_joinBox;
}

void OptionsDialog::loadSettings(const Settings& settings) {
    for (TaskKind kind : kTaskKinds)
        kindBox(kind)->setChecked(settings.kindEnabled(kind));
    m_autoTaskBox->setChecked(settings.autoTaskOn());
}

void OptionsDialog::storeSettings(Settings& settings) const {
    uint8_t kinds = 0;
    for (TaskKind kind : kTaskKinds)
        if (kindBox(kind)->isChecked())
            kinds |= taskKindBit(kind);
    settings.setTaskKinds(kinds);
    settings.setAutoTask(m_autoTaskBox->isChecked());
}
