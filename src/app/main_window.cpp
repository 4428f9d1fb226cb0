// The main window's handlers: each wires one user action to the scene, the cube, the texts and the settings.
#include "app/main_window.h"

#include "app/window_placement.h"
#include "cube/cube.h"
#include "instructions/instruction_window.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include "platform/tool_toggle_button.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QToolButton>

namespace {
constexpr Vector3 kCubeCorner{-10, -10, -10};
constexpr double kCubeEdge = 20;

// Situation texts of the instruction window.
constexpr int kTextTaskSet = 0;
constexpr int kTextEnterPoints = 1;
constexpr int kTextOptions = 9;
} // namespace

MainWindow::MainWindow(RandomSource* random, MainWindowOptions options)
    : m_random(random), m_options(std::move(options)) {
    createControls();
    if (m_options.startAtOnce)
        start();
}

MainWindow::~MainWindow() {
    if (m_started)
        finish();
}

// The instruction window belongs to this window and must not keep the program running without it; the settings
// are written when the window is released after the event loop ends.
void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (m_instructionWindow)
        m_instructionWindow->hide();
    QCoreApplication::quit();
}

void MainWindow::start() {
    m_started = true;
    m_settings = std::make_unique<Settings>(m_options.settingsFile);
    m_cube.reset();
    m_instructionWindow = std::make_unique<InstructionWindow>(this, m_options.textFolder);
    placeOnScreen();
    m_instructionWindow->show();
    showText(kTextEnterPoints);
    createSceneAndCube();
    m_scene->redraw();
    if (m_settings->autoTaskOn())
        onTaskClicked();
}

void MainWindow::finish() {
    m_settings.reset(); // writes the settings file
    m_instructionWindow.reset();
    m_cube.reset();
    m_scene.reset();
    m_started = false;
}

// Both windows whole on the screen and side by side. Before the window manager has framed a window its frame is
// unknown; a generous guess keeps both inside the screen.
void MainWindow::placeOnScreen() {
    constexpr QMargins kAssumedFrame{8, 32, 8, 8};
    const QScreen* where = screen();
    if (!where)
        return;
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : kAssumedFrame;
    const WindowSizes sizes{size(), minimumSize(), m_instructionWindow->size(),
                            m_instructionWindow->minimumSize()};
    const WindowPlacement placement = placeWindows(where->availableGeometry(), frame, sizes);
    for (auto [window, client] : {std::pair<QWidget*, QRect>{this, placement.main},
                                  {m_instructionWindow.get(), placement.text}}) {
        window->resize(client.size());
        window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
    }
}

// A new cube is a new construction and a new view.
void MainWindow::createSceneAndCube() {
    m_construction = Construction();
    m_scene = std::make_unique<Scene>(
        m_picture, std::vector<Toggle*>{m_lineToolButton, m_parallelToolButton, m_markToolButton},
        m_instructionWindow.get(), &m_construction);
    m_cube = std::make_unique<Cube>(&m_construction, kCubeCorner, kCubeEdge);
    m_cube->setTextSink(m_instructionWindow.get());
    m_cube->setRandom(m_random);
    m_cube->setSettings(m_settings.get());
    m_cube->setCompletionHandler([this] { disableTools(); });
    m_scene->setEdges(m_cube->edgeEnds());
}

// A resize during start(), before the scene exists, has nothing to reach.
void MainWindow::pictureResized() {
    if (m_started && m_scene)
        m_scene->resizeView();
}

void MainWindow::showText(int n) {
    if (m_instructionWindow)
        m_instructionWindow->showText(n);
}

void MainWindow::message(const QString& line1, const QString& line2) {
    if (!m_instructionWindow)
        return;
    m_instructionWindow->addMessage(line1);
    m_instructionWindow->addMessage(line2);
    m_instructionWindow->endMessage();
}

void MainWindow::disableTools() {
    if (m_scene)
        m_scene->cancelTool(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lineToolButton, m_parallelToolButton, m_markToolButton,
                                                      m_adviceButton, m_solveAllButton})
        w->setEnabled(false);
}

void MainWindow::enableTaskControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{m_lineToolButton, m_parallelToolButton, m_markToolButton,
                                                      m_adviceButton, m_solveAllButton})
        w->setEnabled(true);
    m_taskButton->setEnabled(false);
    showText(kTextTaskSet);
}

void MainWindow::pictureClicked(Qt::MouseButton button, int x, int y) {
    if (!m_scene)
        return;
    if (button == Qt::RightButton) {
        m_scene->panTo(x, y);
        return;
    }
    if (button != Qt::LeftButton || !m_cube)
        return;
    if (m_cube->hasThreePoints()) {
        m_scene->toolClick(x, y);
        return;
    }
    if (m_cube->placePoint({double(x), double(y)}, m_scene->projection()))
        m_scene->redraw();
    if (m_cube->pointsCollinear())
        message(QStringLiteral("Tri body na priamke neurčujú rovinu!"),
                QStringLiteral("Nejaký alebo všetky musíte zrušiť"));
    if (m_cube->hasThreePoints())
        enableTaskControls();
}

void MainWindow::startRotation(int axis, int direction) {
    if (m_scene)
        m_scene->startRotation(axis, direction);
}

void MainWindow::stopRotation() {
    if (m_scene)
        m_scene->stopRotation();
}

void MainWindow::startZoom(int direction) {
    if (m_scene)
        m_scene->startZoom(direction);
}

void MainWindow::stopZoom() {
    if (m_scene)
        m_scene->stopZoom();
}

void MainWindow::onNormClicked() {
    if (!m_scene)
        return;
    m_scene->centerOrigin();
    m_scene->resetAxes();
    m_scene->redraw();
}

void MainWindow::onLineToolClicked() {
    if (!m_scene)
        return;
    if (m_lineToolButton->isOn()) {
        m_scene->beginLineTool();
    } else {
        m_scene->cancelTool(true);
        m_scene->redraw();
    }
}

void MainWindow::onParallelToolClicked() {
    if (!m_scene)
        return;
    if (m_parallelToolButton->isOn()) {
        m_scene->beginParallelTool();
    } else {
        m_scene->cancelTool(true);
        m_scene->redraw();
    }
}

void MainWindow::onMarkToolClicked() {
    if (!m_scene)
        return;
    if (m_markToolButton->isOn()) {
        m_scene->beginMarkTool(m_cube.get());
    } else {
        m_scene->cancelTool(true);
        m_scene->redraw();
    }
}

void MainWindow::onAdviceClicked() {
    if (!m_cube)
        return;
    m_cube->setAdviceMode(true);
    if (m_cube->solveStep()) {
        m_scene->cancelTool(true);
        m_scene->redraw();
    }
}

void MainWindow::onSolveAllClicked() {
    if (!m_cube)
        return;
    m_cube->setAdviceMode(false);
    bool first = true;
    while (m_cube->solveStep())
        if (first) {
            m_scene->cancelTool(true);
            first = false;
        }
    m_scene->redraw();
}

void MainWindow::onNewCubeClicked() {
    if (m_scene)
        m_scene->cancelTool(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lineToolButton, m_parallelToolButton, m_markToolButton,
                                                      m_adviceButton, m_solveAllButton})
        w->setEnabled(false);
    m_taskButton->setEnabled(true);
    // A message about the old cube would read as if it spoke of the new one.
    if (m_instructionWindow)
        m_instructionWindow->dismissFinishedMessage();
    showText(kTextEnterPoints);
    m_cube.reset();
    m_scene.reset();
    createSceneAndCube();
    m_scene->redraw();
    if (m_settings && m_settings->autoTaskOn())
        onTaskClicked();
}

void MainWindow::onTaskClicked() {
    if (!m_cube)
        return;
    if (m_instructionWindow)
        m_instructionWindow->dismissFinishedMessage();
    if (!m_cube->generateTask()) {
        // Points entered by hand may have been removed even though no task was set.
        m_scene->redraw();
        m_taskButton->setEnabled(true);
        message(QStringLiteral("Všetky možnosti zadania sú vypnuté"),
                QStringLiteral("Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia"));
        return;
    }
    m_scene->redraw();
    enableTaskControls();
}

void MainWindow::onOptionsTriggered() {
    if (!m_instructionWindow || !m_settings)
        return;
    const int remembered = m_instructionWindow->currentText();
    showText(kTextOptions);
    {
        OptionsDialog dialog(this);
        dialog.loadSettings(*m_settings);
        if (dialog.exec() == QDialog::Accepted)
            dialog.storeSettings(*m_settings);
    }
    showText(remembered);
}
