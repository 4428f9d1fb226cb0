// SPDX-License-Identifier: GPL-3.0-or-later
// The cuboid's dialog: three spin boxes in a form, OK and "Zrušiť".
#include "app/cuboid_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CuboidDialog::CuboidDialog(QWidget* owner, const std::array<double, 3>& start)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Kváder"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Dĺžky hrán kvádra ABCDEFGH:"), this));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    constexpr const char* kLabels[3] = {"|AB|:", "|BC|:", "|AE|:"};
    constexpr const char* kNames[3] = {"abSpinBox", "bcSpinBox", "aeSpinBox"};
    for (size_t i = 0; i < m_edges.size(); ++i) {
        auto* edge = new QDoubleSpinBox(this);
        edge->setObjectName(QLatin1String(kNames[i]));
        // Whole and half units are what a school drawing uses; the bounds are those of every solid.
        edge->setRange(kSmallestDimension, kLargestDimension);
        edge->setDecimals(1);
        edge->setSingleStep(1);
        edge->setValue(start[i]);
        form->addRow(QLatin1String(kLabels[i]), edge);
        m_edges[i] = edge;
    }
    auto* buttons = new QDialogButtonBox(this);
    // Our own captions: Qt's standard ones are English where its translations are missing.
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Zrušiť"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

SolidShape CuboidDialog::shape() const {
    return {SolidKind::Cuboid, {m_edges[0]->value(), m_edges[1]->value(), m_edges[2]->value()}};
}

std::optional<SolidShape> askCuboid(QWidget* owner, const std::array<double, 3>& start) {
    CuboidDialog dialog(owner, start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.shape();
}
