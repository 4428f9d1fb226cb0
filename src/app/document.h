// SPDX-License-Identifier: GPL-3.0-or-later
// The construction on screen as a document: the file it belongs to, its undo history, the window's title and
// whether the user must be asked before it is given up.
#pragma once

#include "construction/construction.h"
#include "scene/view_state.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

class QWidget;

class Document : public QObject {
    Q_OBJECT
  public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // The one construction the scene, the tutor and the tools work on; replaced by assignment, never moved.
    Construction& construction() { return m_construction; }
    const Construction& construction() const { return m_construction; }
    // The file the construction belongs to; empty for a new task, which is saved under a name asked for.
    QString filePath() const { return m_filePath; }
    QUndoStack* undoStack() { return &m_undoStack; }
    const QUndoStack* undoStack() const { return &m_undoStack; }

    // The view before and after an action that moved it itself (a new solid fitted, a zoom out to a point
    // found): undo and redo give it back with the construction. The user's own turns and zooms are no step.
    struct ViewChange {
        ViewState before;
        ViewState after;
    };
    // What an action changed, as one step of the history (nothing when it changed nothing).
    void pushChange(const Construction& before, const QString& text, std::optional<ViewChange> view = {});
    // A new task (on any solid, drawn or empty): it belongs to no file, and holds nothing of the user's until
    // the next step.
    void pushNewTask(const Construction& before, const QString& fileBefore, const QString& text,
                     std::optional<ViewChange> view = {});
    // A construction of its own in place of this one: no history, the file it belongs to (or none).
    void replace(const Construction& construction, const QString& filePath);
    // Written whole to path, which it now belongs to.
    void markSaved(const QString& path);
    // A new task belongs to no file: Ctrl+S must not write it into the old task's file.
    void forgetFile();

    // Holds a step of the user's that is in no file: changed since it was opened or saved, or never saved. A
    // new task that nobody has worked on yet is not modified; a class test's record not yet saved is.
    bool isModified() const;
    void setUnsavedRecordQuery(std::function<bool()> query) { m_unsavedRecord = std::move(query); }
    // The Qt way: the file's name with the modified mark, and exactly the program's name without a file.
    void showTitle(QWidget* window) const;

    enum class SaveAnswer { Save, Discard, Cancel };
    // The question before a modified construction is given up; testRecord: what is unsaved is a test's
    // result.
    SaveAnswer askToSave(QWidget* parent, bool testRecord) const;

  signals:
    // Every action ends here, changed or not: what is enabled follows the construction.
    void actionEnded();
    // An undo or redo is about to bring another construction back, and has brought it (solidChanged: on
    // another solid; view: the view to show it in, when the action moved the view).
    void aboutToRestore();
    void restored(bool solidChanged, const std::optional<ViewState>& view);
    void titleChanged();

  private:
    void push(const Construction& before, const std::optional<QString>& fileBefore, const QString& text,
              const std::optional<ViewChange>& view);

    Construction m_construction;
    QString m_filePath;
    QUndoStack m_undoStack;
    std::function<bool()> m_unsavedRecord;
};
