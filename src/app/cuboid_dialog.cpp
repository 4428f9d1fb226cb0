// SPDX-License-Identifier: GPL-3.0-or-later
// The cuboid's dialog: three spin boxes in a form, OK and "Zrušiť".
#include "app/cuboid_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CuboidDialog::CuboidDialog(QWidget* owner, SolidKind kind, const SolidDimensions& start)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kind(kind) {
    setWindowTitle(tr("Kváder"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Dĺžky hrán kvádra ABCDEFGH:"), this));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    constexpr const char* kLabels[3] = {"|AB|:", "|BC|:", "|AE|:"};
    constexpr const char* kNames[3] = {"abSpinBox", "bcSpinBox", "aeSpinBox"};
    constexpr const char* kReasonNames[3] = {"abReason", "bcReason", "aeReason"};
    for (size_t i = 0; i < m_edges.size(); ++i) {
        auto* edge = new QDoubleSpinBox(this);
        edge->setObjectName(QLatin1String(kNames[i]));
        // Whole and half units are what a school drawing uses. The box takes any length that can be typed, so
        // that a typed "150" stays 150 and is refused with its reason rather than cut to 15,0.
        edge->setRange(0, kTypedLengthLimit);
        edge->setDecimals(1);
        edge->setSingleStep(1);
        edge->setValue(start[i]);
        auto* reason = new QLabel(this);
        reason->setObjectName(QLatin1String(kReasonNames[i]));
        auto* row = new QHBoxLayout;
        row->addWidget(edge);
        row->addWidget(reason);
        form->addRow(QLatin1String(kLabels[i]), row);
        m_edges[i] = edge;
        m_reasons[i] = reason;
        connect(edge, &QDoubleSpinBox::valueChanged, this, &CuboidDialog::check);
    }
    auto* buttons = new QDialogButtonBox(this);
    // Our own captions: Qt's standard ones are English where its translations are missing.
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("okButton"));
    buttons->addButton(tr("Zrušiť"), QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    layout->addWidget(buttons);
    check();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The bounds are those of every solid.
void CuboidDialog::check() {
    bool allRight = true;
    for (size_t i = 0; i < m_edges.size(); ++i) {
        const double length = m_edges[i]->value();
        const bool right = length >= kSmallestDimension && length <= kLargestDimension;
        m_reasons[i]->setText(
            right ? QString()
                  : tr("Dĺžka musí byť od %L1 do %L2.").arg(kSmallestDimension).arg(kLargestDimension));
        allRight = allRight && right;
    }
    m_ok->setEnabled(allRight);
}

SolidShape CuboidDialog::shape() const {
    return {m_kind, {m_edges[0]->value(), m_edges[1]->value(), m_edges[2]->value()}};
}

std::optional<SolidShape> askCuboid(QWidget* owner, SolidKind kind, const SolidDimensions& start) {
    CuboidDialog dialog(owner, kind, start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.shape();
}
