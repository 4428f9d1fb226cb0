// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/solid_controls.h"

#include "app/control_panel.h"
#include "construction/construction.h"
#include "instructions/instruction_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

// Brings the menu, the new-task button and the instruction texts into line with the construction's
// solid. It reads everything from the construction and keeps nothing, so it has to be called again
// after the solid changes.
void showSolid(const Construction& construction, QActionGroup& solidItems, ControlPanel& panel,
               InstructionWindow* text) {
    const SolidKind kind = construction.solidKind();
    for (QAction* action : solidItems.actions())
        action->setChecked(action->objectName() == QStringLiteral("solid_%1").arg(QLatin1String(kind->name)));
    panel.setNewTaskCaption(
        kind.newTaskText(),
        QCoreApplication::translate("MainWindow", "Zmazať všetko okrem %1 (%2)")
            .arg(kind.genitive(), panel.newTaskAction()->shortcut().toString(QKeySequence::NativeText)));
    // The default kind passes no wording at all; another kind passes its new-task words and
    // whether it has parallel faces.
    if (text)
        text->setSolidWording(
            kind == SolidKind() ? std::nullopt
                                : std::optional(SolidWording{QString::fromUtf8(kind->words.newTask),
                                                             !construction.solid().parallelFaces().empty()}));
}
