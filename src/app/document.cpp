// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/document.h"

#include "app/construction_command.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

// Keeps the construction, its file path and its undo history in step with one another. An action
// first changes the construction in place, then hands in the copy taken beforehand; push()
// compares the two and stores a command with both states. Undo and redo bring a state back through
// one shared closure, announced by a signal before and after. The stack's clean mark, the file
// path and the kind of the last applied command together decide whether there is unsaved work.
Document::Document(QObject* parent) : QObject(parent) {
    connect(&m_undoStack, &QUndoStack::indexChanged, this, &Document::titleChanged);
}

// The stack outlives nothing that its commands reach: it empties itself, and says so, when released.
Document::~Document() {
    // The members are destroyed after this body, so a signal from the emptying stack would reach
    // an object that is no longer a whole Document.
    m_undoStack.disconnect();
}

void Document::pushChange(const Construction& before, const QString& text, std::optional<ViewChange> view) {
    push(before, std::nullopt, text, view);
}

void Document::pushNewTask(const Construction& before, const QString& fileBefore, const QString& text,
                           std::optional<ViewChange> view) {
    push(before, fileBefore, text, view);
    // Without a change push() adds no command and indexChanged stays silent, so the title needs
    // its own signal.
    emit titleChanged();
}

void Document::forgetFile() {
    m_filePath.clear();
    emit titleChanged();
}

void Document::push(const Construction& before, const std::optional<QString>& fileBefore, const QString& text,
                    const std::optional<ViewChange>& view) {
    // Sent before the command is added: a directly connected slot sees the new construction but
    // still the old history.
    emit actionEnded();
    // Returning here also keeps the steps that could be redone, which a push onto the stack would
    // delete.
    if (m_construction == before)
        return;
    auto restore = [this](const ConstructionCommand::State& state) {
        emit aboutToRestore();
        // An ordinary step carries no path, so undoing it after a save under another name keeps
        // the new name.
        if (state.filePath)
            m_filePath = *state.filePath;
        // Must be worked out before the assignment below, which overwrites the old solid.
        const bool solidChanged = m_construction.sharedSolid() != state.construction.sharedSolid() &&
                                  !(m_construction.solid() == state.construction.solid());
        m_construction = state.construction;
        emit restored(solidChanged, state.view);
    };
    // Only a new task changes the file the construction belongs to.
    const bool newTask = fileBefore.has_value();
    const std::optional<QString> fileAfter = newTask ? std::optional(m_filePath) : std::nullopt;
    // A view the action did not move stays as the user leaves it.
    std::optional<ViewState> viewBefore, viewAfter;
    if (view && !(view->before == view->after)) {
        viewBefore = view->before;
        viewAfter = view->after;
    }
    m_undoStack.push(new ConstructionCommand(restore, {before, fileBefore, viewBefore},
                                             {m_construction, fileAfter, viewAfter}, text, newTask));
}

void Document::replace(const Construction& construction, const QString& filePath) {
    m_construction = construction;
    // This can signal titleChanged while the old path is still set; the emit at the end brings the
    // title up to date.
    m_undoStack.clear();
    m_filePath = filePath;
    emit titleChanged();
}

void Document::markSaved(const QString& path) {
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_undoStack.setClean();
    emit titleChanged();
}

bool Document::isModified() const {
    if (m_unsavedRecord && m_unsavedRecord())
        return true;
    // Clean is a position in the history: saved after step 3, undone to 2 is modified, redone to 3
    // is clean again.
    if (m_undoStack.isClean())
        return false;
    if (!m_filePath.isEmpty())
        return true;
    // A new task nobody has touched yet: the work before it was kept or given up when it was set.
    const auto* last = dynamic_cast<const ConstructionCommand*>(m_undoStack.command(m_undoStack.index() - 1));
    // At index 0 command(-1) is null, and the document counts as modified.
    return !(last && last->setsNewTask());
}

void Document::showTitle(QWidget* window) const {
    window->setWindowFilePath(m_filePath);
    window->setWindowTitle(
        m_filePath.isEmpty() ? QStringLiteral("Tovmar kocky")
                             : QStringLiteral("%1[*] – Tovmar kocky").arg(QFileInfo(m_filePath).fileName()));
    // Qt shows the mark only where the title has "[*]", which the title without a file lacks.
    window->setWindowModified(!m_filePath.isEmpty() && isModified());
}

Document::SaveAnswer Document::askToSave(QWidget* parent, bool testRecord) const {
    const QString question =
        testRecord ? tr("Výsledok testu nie je uložený. Uložiť ho?")
        : m_filePath.isEmpty()
            ? tr("Konštrukcia nie je uložená. Uložiť ju?")
            : tr("Konštrukcia v súbore „%1“ sa zmenila. Uložiť zmeny?").arg(QFileInfo(m_filePath).fileName());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tovmar kocky"), question, QMessageBox::NoButton,
                    parent);
    QPushButton* save = box.addButton(tr("Uložiť"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Neuložiť"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Zrušiť"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    // Closing the box or pressing Esc also ends as Cancel, so no work is given up by accident.
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}
