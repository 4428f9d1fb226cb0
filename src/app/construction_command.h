// One user action as a step of the undo stack: the construction before and after it.
#pragma once

#include "construction/construction.h"

#include <QUndoCommand>
#include <functional>

class ConstructionCommand : public QUndoCommand {
public:
    using Restore = std::function<void(const Construction&)>;

    // The action has already happened: the first redo() does nothing.
    ConstructionCommand(Restore restore, Construction before, Construction after, const QString& text)
        : QUndoCommand(text), m_restore(std::move(restore)), m_before(std::move(before)),
          m_after(std::move(after)) {}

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
    Construction m_before;
    Construction m_after;
    bool m_done = false;
};
