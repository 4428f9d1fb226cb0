// SPDX-License-Identifier: GPL-3.0-or-later
// One user action as a step of the undo stack: the construction before and after it, and the file it belongs
// to (a new task belongs to none; undoing it gives the old one back with its file).
#pragma once

#include "construction/construction.h"
#include "scene/view_state.h"

#include <QUndoCommand>
#include <functional>
#include <optional>

class ConstructionCommand : public QUndoCommand {
  public:
    struct State {
        Construction construction;
        std::optional<QString> filePath; // only for an action that changes the file
        std::optional<ViewState> view;   // only for an action that moved the view itself
    };
    using Restore = std::function<void(const State&)>;

    // The action has already happened: the first redo() does nothing. newTask: the action set a new task that
    // nobody has worked on yet, so its state holds nothing of the user's.
    ConstructionCommand(Restore restore, State before, State after, const QString& text, bool newTask = false)
        : QUndoCommand(text), m_restore(std::move(restore)), m_before(std::move(before)),
          m_after(std::move(after)), m_newTask(newTask) {}

    const State& before() const { return m_before; }
    const State& after() const { return m_after; }
    bool setsNewTask() const { return m_newTask; }

    void undo() override { m_restore(m_before); }
    void redo() override {
        if (m_done) {
            m_restore(m_after);
            return;
        }
        m_done = true;
    }

  private:
    Restore m_restore;
    State m_before;
    State m_after;
    bool m_newTask;
    bool m_done = false;
};
