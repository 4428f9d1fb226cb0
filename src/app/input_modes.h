// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture's clicks, moves and keys do, as a small state machine: the given points' entry until the
// task is set, then the tools, and the replay of the steps over both. The picture forwards every event here.
#pragma once

#include "scene/key_stops.h"

#include <QObject>
#include <optional>

class Construction;
class Document;
class InstructionWindow;
class PictureWidget;
class Scene;
class Tutor;

class InputModes : public QObject {
    Q_OBJECT
  public:
    enum class Mode { Entry, Tools, Replay };

    // None is owned; all of them outlive the modes. The picture's events reach the modes from now on.
    InputModes(Scene& scene, Tutor& tutor, Document& document, PictureWidget& picture,
               InstructionWindow& text, QObject* parent = nullptr);

    Mode mode() const;
    bool isReplaying() const { return m_replayStep.has_value(); }
    // The replay's step (0: the given points alone); nothing outside the replay.
    std::optional<int> replayStep() const { return m_replayStep; }

    void click(Qt::MouseButton button, int x, int y);
    // Shows what a left click at (x, y) would pick; (-1, -1): the pointer left the picture.
    void move(int x, int y);
    // Tab and Shift+Tab: the next or previous place that a click would pick now, previewed; false when there
    // is none.
    bool stepKeyStop(int direction);
    // Enter or Space: a click at the place the keys stepped to, while its preview shows.
    void pickKeyStop();
    // A tool's button pressed or released by the user (tool: line, parallel, mark).
    void toolTriggered(int tool, bool on);
    // Esc: a finished message is closed first, as its "Zrušiť" does, then the active tool.
    void escape();
    // What the last "Poraď" added stays emphasized until the next action; turning the view is none.
    void clearAdviceEmphasis();

    void toggleReplay();
    void showReplayStep(int step);
    void endReplay();

  signals:
    // Tab with nothing to pick: the keyboard goes on to the buttons.
    void keyStopsEnded(int direction);
    // The third given point set the task.
    void taskEntered();
    // A tool's click is on the history; recorded: it drew a step.
    void toolClicked(const Construction& before, bool recorded);
    void replayToggled(bool on);

  private:
    void connectPicture();
    void enterPoint(int x, int y);
    void toolClick(int x, int y);

    Scene& m_scene;
    Tutor& m_tutor;
    Document& m_document;
    PictureWidget& m_picture;
    InstructionWindow& m_text;
    std::optional<int> m_replayStep;
    std::optional<KeyStop> m_keyStop; // where the keys stepped last: the next step goes on from there
};
