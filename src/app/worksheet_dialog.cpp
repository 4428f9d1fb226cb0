// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet dialog: check boxes for the solids and the kinds, the number of tasks, the seed, the key and
// the file; it hands the choices to the worksheet and nothing else.
#include "app/worksheet_dialog.h"

#include "app/worksheet.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/options_dialog.h"
#include "settings/preferences.h"
#include "tutor/random_source.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

namespace {
// A new sheet's seed: short enough to read out to a class and type again.
constexpr int kLargestOfferedSeed = 999999;

QString withPdfEnding(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() ||
        QFileInfo(trimmed).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return trimmed;
    return trimmed + QStringLiteral(".pdf");
}
} // namespace

WorksheetDialog::WorksheetDialog(const WorksheetOptions& options, const QString& file, const QString& folder,
                                 QWidget* parent)
    : QDialog(parent), m_folder(folder) {
    setWindowTitle(QCoreApplication::translate("WorksheetDialog", "Pracovný list"));
    auto* layout = new QVBoxLayout(this);

    auto* solids = new QGroupBox(QCoreApplication::translate("WorksheetDialog", "Telesá"), this);
    auto* solidLayout = new QVBoxLayout(solids);
    // The sheet's cuboid is the default one: no lengths are asked.
    for (SolidKind kind : solidKinds()) {
        auto* box = new QCheckBox(kind.menuText(), solids);
        box->setObjectName(QStringLiteral("solid_%1").arg(QLatin1String(kind->name)));
        box->setChecked(std::find(options.solids.begin(), options.solids.end(), kind) !=
                        options.solids.end());
        solidLayout->addWidget(box);
        m_solidBoxes.push_back({kind, box});
    }
    layout->addWidget(solids);

    auto* kinds = new QGroupBox(QCoreApplication::translate("WorksheetDialog", "Typy úloh"), this);
    auto* kindLayout = new QVBoxLayout(kinds);
    for (size_t k = 0; k < kTaskKinds.size(); ++k) {
        m_kindBoxes[k] = new QCheckBox(numberedTaskKindName(kTaskKinds[k]), kinds);
        m_kindBoxes[k]->setObjectName(QStringLiteral("kind_%1").arg(k + 1));
        m_kindBoxes[k]->setChecked(options.kinds & taskKindBit(kTaskKinds[k]));
        kindLayout->addWidget(m_kindBoxes[k]);
    }
    layout->addWidget(kinds);

    auto* form = new QFormLayout;
    m_tasks = new QSpinBox(this);
    m_tasks->setObjectName(QStringLiteral("taskCount"));
    m_tasks->setRange(1, kMaxWorksheetTasks);
    m_tasks->setValue(options.taskCount);
    form->addRow(QCoreApplication::translate("WorksheetDialog", "Počet úloh:"), m_tasks);
    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seed"));
    m_seed->setRange(0, int(kMaxWorksheetSeed));
    m_seed->setValue(int(options.seed));
    m_seed->setToolTip(QCoreApplication::translate(
        "WorksheetDialog", "Rovnaké semienko a voľby dajú rovnaký list; list ho uvádza v päte."));
    form->addRow(QCoreApplication::translate("WorksheetDialog", "Semienko:"), m_seed);
    m_keyBox = new QCheckBox(QCoreApplication::translate("WorksheetDialog", "S výsledkami"), this);
    m_keyBox->setObjectName(QStringLiteral("answerKey"));
    m_keyBox->setChecked(options.answerKey);
    form->addRow(QString(), m_keyBox);
    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(file, this);
    m_file->setObjectName(QStringLiteral("fileName"));
    m_file->setMinimumWidth(260);
    m_chooseButton = new QPushButton(QCoreApplication::translate("WorksheetDialog", "Vybrať…"), this);
    m_chooseButton->setObjectName(QStringLiteral("chooseFile"));
    fileRow->addWidget(m_file);
    fileRow->addWidget(m_chooseButton);
    form->addRow(QCoreApplication::translate("WorksheetDialog", "Súbor:"), fileRow);
    layout->addLayout(form);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("state"));
    m_state->setWordWrap(true);
    layout->addWidget(m_state);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("WorksheetDialog", "Zrušiť"));
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_chooseButton, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(m_file, &QLineEdit::textChanged, this, [this] { updateState(); });
    for (const auto& [kind, box] : m_solidBoxes)
        connect(box, &QCheckBox::toggled, this, [this] { updateState(); });
    for (QCheckBox* box : m_kindBoxes)
        connect(box, &QCheckBox::toggled, this, [this] { updateState(); });
    updateState();
}

WorksheetOptions WorksheetDialog::options() const {
    WorksheetOptions options;
    options.solids.clear();
    for (const auto& [kind, box] : m_solidBoxes)
        if (box->isChecked())
            options.solids.push_back(kind);
    options.taskCount = m_tasks->value();
    options.kinds = 0;
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (m_kindBoxes[k]->isChecked())
            options.kinds |= taskKindBit(kTaskKinds[k]);
    options.seed = uint32_t(m_seed->value());
    options.answerKey = m_keyBox->isChecked();
    return options;
}

QString WorksheetDialog::fileName() const {
    return withPdfEnding(m_file->text());
}

void WorksheetDialog::updateState() {
    const WorksheetOptions chosen = options();
    const uint8_t possible = possibleTaskKinds(chosen.solids) & chosen.kinds;
    QStringList skipped;
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if ((chosen.kinds & ~possible) & taskKindBit(kTaskKinds[k]))
            skipped << QString::number(k + 1);
    QString state;
    if (chosen.solids.empty())
        state = QCoreApplication::translate("WorksheetDialog", "Zvoľte aspoň jedno teleso.");
    else if (!chosen.kinds)
        state = QCoreApplication::translate("WorksheetDialog", "Zvoľte aspoň jeden typ úloh.");
    else if (!possible)
        state = QCoreApplication::translate("WorksheetDialog",
                                            "Zvolené typy úloh sa na zvolených telesách nedajú zadať.");
    else if (skipped.size() == 1)
        state = QCoreApplication::translate("WorksheetDialog",
                                            "Typ %1 sa na zvolených telesách nedá zadať: list ho vynechá.")
                    .arg(skipped.constFirst());
    else if (!skipped.isEmpty())
        state = QCoreApplication::translate(
                    "WorksheetDialog", "Typy %1 sa na zvolených telesách nedajú zadať: list ich vynechá.")
                    .arg(skipped.join(QStringLiteral(", ")));
    else if (fileName().isEmpty())
        state = QCoreApplication::translate("WorksheetDialog", "Zadajte súbor, do ktorého sa list uloží.");
    m_state->setText(state);
    m_state->setVisible(!state.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!chosen.solids.empty() && possible != 0 && !fileName().isEmpty());
}

void WorksheetDialog::chooseFile() {
    const QString start = fileName().isEmpty() ? m_folder : fileName();
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("WorksheetDialog", "Uložiť pracovný list"), start,
        QCoreApplication::translate("WorksheetDialog", "Dokument PDF (*.pdf)"));
    if (!path.isEmpty())
        m_file->setText(QDir::toNativeSeparators(withPdfEnding(path)));
}

QString makeWorksheetWithDialog(QWidget* parent, Preferences& preferences, RandomSource& random,
                                const QString& folder) {
    WorksheetOptions options = preferences.worksheetOptions();
    options.seed = uint32_t(random.randomIndex(kLargestOfferedSeed) + 1);
    WorksheetDialog dialog(options, preferences.worksheetFile(), folder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = QDir::fromNativeSeparators(dialog.fileName());
    preferences.setWorksheet(dialog.options(), dialog.fileName());
    const Worksheet sheet(dialog.options());
    if (!sheet.problem().isEmpty()) {
        reportError(sheet.problem());
        return {};
    }
    if (const QString why = sheet.write(path); !why.isEmpty()) {
        reportError(fileNotSavedText(path, why));
        return {};
    }
    return path;
}
