// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of a set of tasks: check boxes for the solids and the kinds, the number of tasks, the seed, its
// own choice and the file; it hands the choices on and nothing else.
#include "app/task_set_dialog.h"

#include "app/worksheet_tasks.h"
#include "settings/options_dialog.h"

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

// Lets the user put together a set of tasks and keeps OK off until one can be made. The widgets
// themselves hold the choices: options() and fileName() read them afresh at each call, for the
// caller as for updateState(). The boxes and the form are built first, then the state line and the
// buttons, and only then are the signals connected, since updateState() needs all of them. The
// task count, the seed and the choice of its own are not connected, because they have no say in
// whether OK is on.
TaskSetDialog::TaskSetDialog(const TaskSetTexts& texts, const WorksheetOptions& options, bool checked,
                             const QString& file, const QString& folder, QWidget* parent)
    : QDialog(parent), m_texts(texts), m_folder(folder) {
    setWindowTitle(text(texts.title));
    auto* layout = new QVBoxLayout(this);
    addKindChoices(layout, options);
    addForm(layout, options, checked, file);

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
    // No signal has come since the connections were made, so the first state line and the state of
    // OK are worked out here.
    updateState();
}

// Fills m_solidBoxes and m_kindBoxes, which options() and updateState() read, so it has to run
// before either of them.
void TaskSetDialog::addKindChoices(QVBoxLayout* layout, const WorksheetOptions& options) {
    auto* solids = new QGroupBox(QCoreApplication::translate("WorksheetDialog", "Telesá"), this);
    auto* solidLayout = new QVBoxLayout(solids);
    for (SolidKind kind : solidKinds()) {
        QString caption = kind.menuText();
        // The menu's "Kváder…" asks for lengths; a set's cuboid is the default one.
        caption.remove(QChar(0x2026));
        auto* box = new QCheckBox(caption, solids);
        box->setObjectName(QStringLiteral("solid_%1").arg(QLatin1String(kind->name)));
        // A kind missing from options.solids starts unchecked; one listed twice still has a single
        // box, so options() gives it back once.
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
        // Numbered from 1, as in the state line: kTaskKinds[0] is "kind_1" here and "1" among the
        // skipped kinds.
        m_kindBoxes[k]->setObjectName(QStringLiteral("kind_%1").arg(k + 1));
        m_kindBoxes[k]->setChecked(options.kinds & taskKindBit(kTaskKinds[k]));
        kindLayout->addWidget(m_kindBoxes[k]);
    }
    layout->addWidget(kinds);
}

// Creates the fields that options() and fileName() read without a null check. Its texts come
// through text(), so m_texts must be set by then.
void TaskSetDialog::addForm(QVBoxLayout* layout, const WorksheetOptions& options, bool checked,
                            const QString& file) {
    auto* form = new QFormLayout;
    m_tasks = new QSpinBox(this);
    m_tasks->setObjectName(QStringLiteral("taskCount"));
    m_tasks->setRange(1, kMaxWorksheetTasks);
    m_tasks->setValue(options.taskCount);
    form->addRow(text(m_texts.taskCountLabel), m_tasks);
    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seed"));
    // The range comes before the value: a spin box starts with 0 to 99 and clamps what it is
    // given, so a seed of 123456 set first would be left as 99.
    m_seed->setRange(0, int(kMaxWorksheetSeed));
    m_seed->setValue(int(options.seed));
    m_seed->setToolTip(text(m_texts.seedHint));
    form->addRow(QCoreApplication::translate("WorksheetDialog", "Semienko:"), m_seed);
    m_checkBox = new QCheckBox(text(m_texts.checkText), this);
    m_checkBox->setObjectName(QLatin1String(m_texts.checkName));
    m_checkBox->setChecked(checked);
    form->addRow(QString(), m_checkBox);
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
}

WorksheetOptions TaskSetDialog::options() const {
    WorksheetOptions options;
    // Emptied, like the kinds below, so that only checked boxes count, whatever a newly made
    // WorksheetOptions holds.
    options.solids.clear();
    for (const auto& [kind, box] : m_solidBoxes)
        if (box->isChecked())
            options.solids.push_back(kind);
    options.taskCount = m_tasks->value();
    options.kinds = 0;
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (m_kindBoxes[k]->isChecked())
            options.kinds |= taskKindBit(kTaskKinds[k]);
    // The spin box starts at 0, so the cast never meets a negative number.
    options.seed = uint32_t(m_seed->value());
    options.answerKey = m_checkBox->isChecked();
    return options;
}

bool TaskSetDialog::isChecked() const {
    return m_checkBox->isChecked();
}

// For the sources in m_texts, which belong to the context of the dialog in use; the strings both
// dialogs share are translated in "WorksheetDialog" instead.
QString TaskSetDialog::text(const char* source) const {
    return QCoreApplication::translate(m_texts.context, source);
}

// Compares only what follows the last dot, in any case. With the ending "pdf", "set.PDF" stays as
// it is and "set.v2" becomes "set.v2.pdf". A blank name stays empty instead of turning into a bare
// ending, and updateState() relies on that to see that no file is named.
QString TaskSetDialog::withEnding(const QString& path) const {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() ||
        QFileInfo(trimmed).suffix().compare(QLatin1String(m_texts.fileEnding), Qt::CaseInsensitive) == 0)
        return trimmed;
    return trimmed + QLatin1Char('.') + QLatin1String(m_texts.fileEnding);
}

// The field keeps what was typed; the ending is added only to the name handed out.
QString TaskSetDialog::fileName() const {
    return withEnding(m_file->text());
}

void TaskSetDialog::updateState() {
    const WorksheetOptions chosen = options();
    // The chosen kinds that the chosen solids allow. With kinds 1, 2 and 3 checked and 2
    // impossible on these solids, 1 and 3 remain and "2" goes to skipped.
    const uint8_t possible = possibleTaskKinds(chosen.solids) & chosen.kinds;
    QStringList skipped;
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if ((chosen.kinds & ~possible) & taskKindBit(kTaskKinds[k]))
            skipped << QString::number(k + 1);
    QString state;
    // The first reason that applies is the one shown, so the missing solids are told before the
    // kinds that depend on them.
    if (chosen.solids.empty())
        state = QCoreApplication::translate("WorksheetDialog", "Zvoľte aspoň jedno teleso.");
    else if (!chosen.kinds)
        state = QCoreApplication::translate("WorksheetDialog", "Zvoľte aspoň jeden typ úloh.");
    else if (!possible)
        state = QCoreApplication::translate("WorksheetDialog",
                                            "Zvolené typy úloh sa na zvolených telesách nedajú zadať.");
    else if (skipped.size() == 1)
        state = text(m_texts.skippedKind).arg(skipped.constFirst());
    else if (!skipped.isEmpty())
        state = text(m_texts.skippedKinds).arg(skipped.join(QStringLiteral(", ")));
    else if (fileName().isEmpty())
        state = text(m_texts.noFile);
    m_state->setText(state);
    m_state->setVisible(!state.isEmpty());
    // Not decided by whether the state line is empty: skipped kinds are only a notice, and the set
    // can still be made from the others.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!chosen.solids.empty() && possible != 0 && !fileName().isEmpty());
}

void TaskSetDialog::chooseFile() {
    const QString start = fileName().isEmpty() ? m_folder : fileName();
    const QString path =
        QFileDialog::getSaveFileName(this, text(m_texts.fileDialogTitle), start, text(m_texts.fileFilter));
    // A cancelled dialog gives an empty path and leaves the name alone. Setting the text fires
    // textChanged, which brings updateState() without a call here.
    if (!path.isEmpty())
        m_file->setText(QDir::toNativeSeparators(withEnding(path)));
}
