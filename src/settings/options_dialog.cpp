// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out the options dialog and copies the settings into and out of it.
#include "settings/options_dialog.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

// Names the task kinds and runs an options dialog whose size follows its texts. The constructor
// creates the controls without captions and lays them out; retranslate then fills in the texts,
// and runs again when the solid or the language changes. kindBox ties a kind to its check box, so
// loading and storing are loops over kTaskKinds. OK and Cancel only close the dialog, and settings
// change when storeSettings is called.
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

QString numberedTaskKindName(TaskKind kind) {
    // The number is the kind's place in kTaskKinds counted from 1, so reordering that array
    // renumbers the kinds wherever this name is shown. The first entry is at distance 0 and gets
    // 1.
    const auto number = std::find(kTaskKinds.begin(), kTaskKinds.end(), kind) - kTaskKinds.begin() + 1;
    // The name is put in last, so a percent sign within a translated name is not taken for a
    // placeholder.
    return QStringLiteral("%1. %2").arg(number).arg(taskKindName(kind));
}

OptionsDialog::OptionsDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_kindsLabel = new QLabel(this);
    m_joinBox = new QCheckBox(this);
    m_parallelBox = new QCheckBox(this);
    m_extendBox = new QCheckBox(this);
    m_skewBox = new QCheckBox(this);
    m_autoTaskBox = new QCheckBox(this);
    m_okButton = new QPushButton(this);
    m_cancelButton = new QPushButton(this);
    // Object names stay the same in every language, so findChild can reach a control whose caption
    // changes.
    const std::pair<QWidget*, const char*> names[] = {
        {m_kindsLabel, "kindsLabel"}, {m_joinBox, "joinBox"},           {m_parallelBox, "parallelBox"},
        {m_extendBox, "extendBox"},   {m_skewBox, "skewBox"},           {m_autoTaskBox, "autoTaskBox"},
        {m_okButton, "okButton"},     {m_cancelButton, "cancelButton"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_kindsLabel);
    for (QCheckBox* kind : {m_joinBox, m_parallelBox, m_extendBox, m_skewBox})
        layout->addWidget(kind);
    // The gap is one line of text high, so it follows the font size.
    layout->addSpacing(QFontMetrics(small).height());
    layout->addWidget(m_autoTaskBox);
    layout->addSpacing(QFontMetrics(small).height());
    // Made without a parent: addLayout below hands it over to the outer layout.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    m_okButton->setDefault(true);

    // Must come after all the controls exist, since it writes to each of them, and after the
    // layout is filled, since it fixes the dialog's size from it.
    retranslate();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the automatic task's tip depends on this, but the whole text is set again; the ticks are
// not touched.
void OptionsDialog::setOnCube(bool onCube) {
    m_onCube = onCube;
    retranslate();
}

void OptionsDialog::retranslate() {
    setWindowTitle(tr("Možnosti"));
    m_kindsLabel->setText(tr("Zadávať z nasledujúcich možností:"));
    // The names come from taskKindName, which translates in the context "OptionsDialog", the same
    // one tr() uses here, so a translation file needs a single context for the dialog.
    for (TaskKind kind : kTaskKinds)
        kindBox(kind)->setText(numberedTaskKindName(kind));
    m_joinBox->setToolTip(tr("Najľahšie"));
    m_skewBox->setToolTip(tr("Pri tomto type úlohy je nutný zložitý postup"));
    m_autoTaskBox->setText(tr("Automaticky zadať body"));
    m_autoTaskBox->setToolTip(m_onCube ? tr("Zadať body vždy pri novej kocke")
                                       : tr("Zadať body vždy pri novej úlohe"));
    m_okButton->setText(tr("OK"));
    m_okButton->setToolTip(tr("Zavrieť okno a použiť zmeny"));
    m_cancelButton->setText(tr("Zrušiť"));
    m_cancelButton->setToolTip(tr("Zavrieť okno a ignorovať zmeny"));
    // As large as its texts need in the language shown, and no larger.
    setFixedSize(sizeHint());
}

// Qt sends LanguageChange when a translator is installed or removed. Other changes arrive here
// too, among them the font change caused by setFont in the constructor, when the control pointers
// are not yet set, so retranslate must stay behind the type check.
void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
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
    // Reached only for a value outside the four kinds; callers use the result without a null
    // check.
    return m_joinBox;
}

void OptionsDialog::loadSettings(const Settings& settings) {
    for (TaskKind kind : kTaskKinds)
        kindBox(kind)->setChecked(settings.kindEnabled(kind));
    m_autoTaskBox->setChecked(settings.autoTaskOn());
}

void OptionsDialog::storeSettings(Settings& settings) const {
    // Starting from zero makes the boxes the whole truth: a kind without a tick loses its bit, and
    // no ticks at all store 0. Only the object in memory changes; the file is written by
    // Settings::save.
    uint8_t kinds = 0;
    for (TaskKind kind : kTaskKinds)
        if (kindBox(kind)->isChecked())
            kinds |= taskKindBit(kind);
    settings.setTaskKinds(kinds);
    settings.setAutoTask(m_autoTaskBox->isChecked());
}
