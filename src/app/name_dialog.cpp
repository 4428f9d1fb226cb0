// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Asks for a name in a modal dialog and returns it, or nothing if the dialog is not accepted. The
// letter test runs on every edit and switches the OK button, so text such as "12 -" cannot be
// confirmed. It accepts letters of any script, so accented names pass.
bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

std::optional<QString> askStudentName(QWidget* parent, const QString& testTitle) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("NameDialog", "Test pre triedu"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(
        QCoreApplication::translate("NameDialog", "Test „%1“. Napíšte svoje meno a priezvisko: bude uložené "
                                                  "vo výsledku testu.")
            .arg(testTitle),
        &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    auto* name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("studentName"));
    name->setMinimumWidth(260);
    form->addRow(QCoreApplication::translate("NameDialog", "Meno a priezvisko"), name);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("NameDialog", "Zrušiť"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Captures locals by reference, which is sound because the dialog runs and closes within this
    // function.
    auto update = [&] { buttons->button(QDialogButtonBox::Ok)->setEnabled(hasLetter(name->text())); };
    QObject::connect(name, &QLineEdit::textChanged, &dialog, update);
    // The field starts empty without emitting textChanged, so OK would stay enabled until the
    // first edit without this call.
    update();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog still owns the field here, so its text can be read after closing; "  A   B "
    // gives "A B".
    return name->text().simplified();
}
