// SPDX-License-Identifier: GPL-3.0-or-later
// The panel right of the picture: the view's buttons (turn, zoom, NORM), the three tools, the solver's help
// and the new task, on a grid; it says what was pressed and knows nothing of the construction.
#pragma once

#include "geometry/axis.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class ActionToggle;
class HoldButton;
class QAction;
class QPushButton;
class QToolButton;
class Toggle;

class ControlPanel : public QWidget {
    Q_OBJECT
  public:
    enum class Turn { Anticlockwise, Clockwise };

    explicit ControlPanel(QWidget* parent);
    ~ControlPanel() override;

    // For the view's keys, which hold and click them as the mouse does.
    HoldButton* rotateButton(Axis axis, Turn turn) const { return m_rotate[int(axis)][int(turn)]; }
    HoldButton* zoomButton(int direction) const { return direction > 0 ? m_zoomIn : m_zoomOut; }
    QPushButton* normButton() const { return m_norm; }
    QWidget* firstButton() const;
    // Line, parallel, mark: checkable, exclusive, all may be up; the tools raise them when they end.
    std::vector<Toggle*> toolToggles() const;
    // Its caption and hint name the solid.
    QAction* newTaskAction() const { return m_newTaskAction; }
    void setNewTaskCaption(const QString& caption, const QString& hint);
    // The buttons that construct: the three tools and, where help is allowed, "Poraď" and "Urob celý".
    void setBuildingEnabled(bool building, bool help);
    void setTaskEnabled(bool enabled);
    // A help key (a button's own) pressed while its button is off.
    bool isHelpKey(const QKeySequence& key) const;
    // The captions of "Poraď" and "Urob celý" as shown.
    QStringList helpCaptions() const;

  signals:
    void rotationStarted(Axis axis, int direction);
    void rotationStopped();
    void zoomStarted(int direction);
    void zoomStopped();
    void normClicked();
    void toolTriggered(int tool, bool on);
    void adviceClicked();
    void solveAllClicked();
    void newTaskClicked();
    void taskClicked();
    // The captions are in the new language now.
    void retranslated();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void createViewButtons();
    void createToolButtons();
    void createTaskButtons();
    void layOut();
    void orderFocus();
    void retranslate();

    HoldButton* m_rotate[3][2] = {}; // axis x, y, z; anticlockwise, clockwise
    HoldButton* m_zoomIn = nullptr;
    HoldButton* m_zoomOut = nullptr;
    QPushButton* m_norm = nullptr;
    std::array<QToolButton*, 3> m_toolButtons{};
    std::array<QAction*, 3> m_toolActions{};
    std::vector<std::unique_ptr<ActionToggle>> m_toolToggles;
    QToolButton* m_advice = nullptr;
    QToolButton* m_solveAll = nullptr;
    QToolButton* m_newTask = nullptr;
    QAction* m_newTaskAction = nullptr;
    QToolButton* m_task = nullptr;
};
