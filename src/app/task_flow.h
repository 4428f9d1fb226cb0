// SPDX-License-Identifier: GPL-3.0-or-later
// What puts another construction on screen or works on the whole of it: an opened file or class test, a new
// task on a solid, a generated task, the solver's "Poraď" and "Urob celý", and the class's results, from
// which a student's file is opened for the replay. Each is a step of the document; the picture and the texts
// follow.
#pragma once

#include "app/window_parts.h"
#include "geometry/solid_kind.h"
#include "scene/view_state.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Construction;
class ResultsDialog;

class TaskFlow : public QObject {
    Q_OBJECT
  public:
    // None of the parts is owned; all of them outlive the flow.
    explicit TaskFlow(const WindowParts& parts, QObject* parent = nullptr);
    ~TaskFlow() override;

    // A saved construction or a class test in place of the one on screen (asking nothing); a refused file is
    // reported to the user, names the file and the reason, and leaves the work on screen as it was.
    bool openFile(const QString& path);
    // A new task, one undoable step named after its solid, once the unsaved work is saved or given up: on the
    // solid on screen ("Nová kocka"), or on a kind chosen from the "Teleso" menu (the cuboid asks for its
    // lengths first). Nothing happens when a question is cancelled.
    void startNewTask(std::optional<SolidKind> chosen);
    // "Zadanie": a generated task in place of the points on screen, one undoable step.
    void setTask();
    // A generated task on the construction's solid; false when none was set, and the user is told why.
    bool generateTask();
    // "Poraď" (advice: one step, explained) or "Urob celý".
    void solve(bool advice);
    // "Nápoveda", deeper at each use: where the next step works (its face emphasized, nothing drawn), then
    // which rule it takes, then the step drawn as "Poraď" draws it. Any step starts again from the first.
    void hint();
    // The teacher's "Výsledky triedy…": a result opened from it is replayed.
    void showClassResults();
    // After an undo, a redo, a new task or an opened file: the picture and the texts follow the construction;
    // on another solid the scene draws its edges in a view fitted to it. A view given (an opened file's, the
    // one an undone or redone action left) is taken instead.
    void followConstruction(bool otherSolid, const std::optional<ViewState>& view = std::nullopt);

  signals:
    // The construction is on another solid, or the "Teleso" menu's item must come back to the one on screen:
    // what names the solid follows it.
    void solidChanged();
    // What is enabled may have changed.
    void stageChanged();
    // A generated task was set, or none could be.
    void taskSet();
    void taskNotSet();

  private:
    // A construction of its own in place of the one on screen: no history, the file it belongs to (or none).
    void showDocument(const Construction& construction, const QString& filePath,
                      const std::optional<ViewState>& view = std::nullopt);

    WindowParts m_parts;
    std::unique_ptr<ResultsDialog> m_resultsDialog; // made at its first use
    int m_hintDepth = 0;                            // how much "Nápoveda" has told of the next step
    unsigned long long m_hintRevision = 0;          // of the construction it was told for
};
