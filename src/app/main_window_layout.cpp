// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: positions, captions, hints, pictures and the wiring of their events.
#include "app/main_window.h"

#include "app/button_pictures.h"
#include "app/client_area.h"
#include "app/view_keys.h"
#include "instructions/instruction_window.h"
#include "scene/scene.h"
#include "app/picture_export.h"
#include "app/worksheet_dialog.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include "platform/action_toggle.h"
#include "platform/focus_ring.h"

#include <QFrame>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

namespace {
// Client area at the window's default size; the panel keeps its distance from the right edge.
constexpr int kClientWidth = 782;
constexpr int kClientHeight = 469;
constexpr int kMinClientWidth = 492;
constexpr int kMinClientHeight = 465;
constexpr int kPictureGap = kClientWidth - 621; // the panel's share of the width
constexpr int kPanelButtonSize = 65;            // the panel's large buttons, square
constexpr int kPanelFontSize = 10;              // pixels: "Rovnobežka" must fit the button

HoldButton* rotateButton(QWidget* parent, const char* axis, PictureKind picture) {
    auto* b = new HoldButton(QString::fromLatin1(axis), parent);
    b->setIcon(buttonPicture(picture));
    b->setIconSize(buttonPictureSize(picture));
    b->setLayoutDirection(Qt::RightToLeft); // the picture stands right of the axis letter
    return b;
}

HoldButton* zoomButton(QWidget* parent, const QString& hint, PictureKind picture) {
    auto* b = new HoldButton(parent);
    b->setIcon(buttonPicture(picture));
    b->setIconSize(buttonPictureSize(picture));
    b->setToolTip(hint);
    return b;
}

// The look of the panel's large buttons; text, hint and picture come from the caller or the button's action.
void stylePanelButton(QToolButton* b, PictureKind picture) {
    b->setIconSize(buttonPictureSize(picture));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::StrongFocus);
    QFont font = b->font();
    font.setPixelSize(kPanelFontSize);
    b->setFont(font);
}

constexpr int kSmallestFontSize = 8;

int widestLine(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

// The room the button's frame leaves for its text.
int captionRoom(const QToolButton* b) {
    return kPanelButtonSize - 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

// A long caption ("Nový štvorsten", "Mark section") gets a smaller font rather than being elided.
void fitPanelCaption(QToolButton* b, const QString& caption) {
    QFont font = b->font();
    font.setPixelSize(kPanelFontSize);
    while (font.pixelSize() > kSmallestFontSize && widestLine(font, caption) > captionRoom(b))
        font.setPixelSize(font.pixelSize() - 1);
    b->setFont(font);
}

// A caption too long for one line even at the smallest font ("Nový zrezaný ihlan") goes on two, broken at
// the space nearest its middle.
QString panelCaptionLines(const QToolButton* b, const QString& caption) {
    QFont font = b->font();
    font.setPixelSize(kSmallestFontSize);
    if (widestLine(font, caption) <= captionRoom(b))
        return caption;
    qsizetype best = -1;
    for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at >= 0;
         at = caption.indexOf(QLatin1Char(' '), at + 1))
        if (best < 0 || std::abs(caption.size() - 2 * at) < std::abs(caption.size() - 2 * best))
            best = at;
    return best < 0 ? caption : caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

void setupPanelButton(QToolButton* b, PictureKind picture) {
    b->setIcon(buttonPicture(picture));
    stylePanelButton(b, picture);
}

// The key clicks the button (only while it is enabled, as a click would) and is named in its hint. Set after
// the caption, which replaces a button's shortcut with its mnemonic.
void setCaptionAndKey(QAbstractButton* b, const QString& caption, const QString& hint,
                      const QKeySequence& key) {
    b->setText(caption);
    if (auto* tool = qobject_cast<QToolButton*>(b))
        fitPanelCaption(tool, caption);
    b->setShortcut(key);
    b->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
}

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}
} // namespace

void MainWindow::setNewTaskCaption(const QString& caption, const QString& hint) {
    m_newTaskAction->setText(caption);
    // The button shows the icon text, which keeps its line break when the action changes.
    const QString lines = panelCaptionLines(m_newCubeButton, caption);
    m_newTaskAction->setIconText(lines);
    m_newTaskAction->setToolTip(hint);
    fitPanelCaption(m_newCubeButton, lines);
}

void MainWindow::createControls() {
    m_client = new ClientArea(this);
    setCentralWidget(m_client);

    m_picture = named(new PictureWidget(m_client), "picture");
    connect(m_picture, &PictureWidget::mousePressed, this, [this](Qt::MouseButton b, int x, int y) {
        pictureClicked(b, x, y);
        pictureMoved(x, y); // what a click there would pick now
    });
    connect(m_picture, &PictureWidget::mouseMoved, this, &MainWindow::pictureMoved);
    connect(m_picture, &PictureWidget::left, this, [this] { pictureMoved(-1, -1); });
    connect(m_picture, &PictureWidget::resized, this, &MainWindow::pictureResized);
    connect(m_picture, &PictureWidget::stepRequested, this, [this](int direction) {
        if (!stepKeyStop(direction))
            focusNextPrevChild(direction > 0); // nothing to pick: Tab goes on to the buttons
    });
    connect(m_picture, &PictureWidget::pickRequested, this, &MainWindow::pickKeyStop);
    // The wheel zooms by the zoom buttons' steps and limits; the middle button's drag turns the view.
    connect(m_picture, &PictureWidget::wheelTurned, this, [this](int notches) {
        for (int i = 0; m_scene && i < std::abs(notches); ++i)
            m_scene->zoomWithinLimit(notches > 0 ? 1 : -1);
    });
    connect(m_picture, &PictureWidget::middleDragged, this, [this](int dx, int dy) {
        if (m_scene)
            m_scene->dragTurn(dx, dy);
    });

    constexpr const char* kAxes[3] = {"x", "y", "z"};
    // The keys that hold each rotate button (see createKeys) and how the hint names them.
    const QString kRotateKeys[3][2] = {{QStringLiteral("↑"), QStringLiteral("↓")},
                                       {QStringLiteral("PgUp"), QStringLiteral("PgDn")},
                                       {QStringLiteral("←"), QStringLiteral("→")}};
    constexpr const char* kRotateNames[3][2] = {
        {"rotateXAnticlockwiseButton", "rotateXClockwiseButton"},
        {"rotateYAnticlockwiseButton", "rotateYClockwiseButton"},
        {"rotateZAnticlockwiseButton", "rotateZClockwiseButton"},
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int turn = 0; turn < 2; ++turn) {
            HoldButton* b = named(
                rotateButton(m_client, kAxes[axis],
                             turn == 0 ? PictureKind::RotateAnticlockwise : PictureKind::RotateClockwise),
                kRotateNames[axis][turn]);
            const int direction = turn == 0 ? 1 : -1;
            translated([this, b, turn, axisName = kAxes[axis], keys = kRotateKeys[axis][turn]] {
                b->setToolTip((turn == 0 ? tr("Otočiť okolo osi %1 proti smeru hodinových ručičiek (%2)")
                                         : tr("Otočiť okolo osi %1 v smere hodinových ručičiek (%2)"))
                                  .arg(QLatin1String(axisName), keys));
            });
            const Axis about = Axis(axis); // the tables run x, y, z
            connect(b, &HoldButton::holdStarted, this,
                    [this, about, direction] { startRotation(about, direction); });
            connect(b, &HoldButton::holdEnded, this, &MainWindow::stopRotation);
            m_rotateButtons[axis][turn] = b;
        }

    m_zoomInButton = named(zoomButton(m_client, QString(), PictureKind::ZoomIn), "zoomInButton");
    m_zoomOutButton = named(zoomButton(m_client, QString(), PictureKind::ZoomOut), "zoomOutButton");
    translated([this] {
        m_zoomInButton->setToolTip(tr("Zväčšiť obrázok (+)"));
        m_zoomOutButton->setToolTip(tr("Zmenšiť obrázok (−)"));
    });
    connect(m_zoomInButton, &HoldButton::holdStarted, this, [this] { startZoom(1); });
    connect(m_zoomOutButton, &HoldButton::holdStarted, this, [this] { startZoom(-1); });
    for (HoldButton* b : {m_zoomInButton, m_zoomOutButton})
        connect(b, &HoldButton::holdEnded, this, &MainWindow::stopZoom);

    m_normButton = named(new QPushButton(QStringLiteral("NORM"), m_client), "normButton");
    translated([this] { m_normButton->setToolTip(tr("Základná veľkosť, otočenie a posunutie (Home)")); });
    connect(m_normButton, &QPushButton::clicked, this, [this] { onNormClicked(); });

    m_toolDivider = new QFrame(m_client);
    m_solverDivider = new QFrame(m_client);
    m_taskDivider = new QFrame(m_client);
    for (QFrame* f : {m_toolDivider, m_solverDivider, m_taskDivider}) {
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
    }

    struct ToolButton {
        QToolButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        PictureKind picture;
        Qt::Key key;
    };
    const std::array<ToolButton, 3> tools{{
        {m_lineToolButton, "lineToolButton", QT_TR_NOOP("Priamka"), QT_TR_NOOP("Spojiť 2 body priamkou"),
         PictureKind::Line, Qt::Key_P},
        {m_parallelToolButton, "parallelToolButton", QT_TR_NOOP("Rovnobežka"),
         QT_TR_NOOP("Rysovať rovnobežku"), PictureKind::Parallel, Qt::Key_R},
        {m_markToolButton, "markToolButton", QT_TR_NOOP("Označ rez"),
         QT_TR_NOOP("Označiť body a úsečky rezu"), PictureKind::MarkSection, Qt::Key_O},
    }};
    auto* toolGroup = new QActionGroup(this);
    toolGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (size_t i = 0; i < tools.size(); ++i) {
        const ToolButton& t = tools[i];
        auto* action = new QAction(buttonPicture(t.picture), QString(), toolGroup);
        action->setObjectName(QStringLiteral("%1Action").arg(QLatin1String(t.name)));
        action->setCheckable(true);
        action->setShortcut(t.key);

        connect(action, &QAction::triggered, this, [this, i](bool on) { onToolTriggered(int(i), on); });
        m_toolActions[i] = action;
        m_toolToggles.push_back(std::make_unique<ActionToggle>(action));
        t.button = named(new QToolButton(m_client), t.name);
        t.button->setDefaultAction(action);
        stylePanelButton(t.button, t.picture);
        translated([this, action, button = t.button, caption = t.caption, hint = t.hint, key = t.key] {
            action->setText(tr(caption));
            action->setToolTip(QStringLiteral("%1 (%2)").arg(tr(hint), QKeySequence(key).toString()));
            fitPanelCaption(button, tr(caption));
        });
    }

    m_adviceButton = named(new QToolButton(m_client), "adviceButton");
    m_solveAllButton = named(new QToolButton(m_client), "solveAllButton");
    m_newCubeButton = named(new QToolButton(m_client), "newCubeButton");
    m_taskButton = named(new QToolButton(m_client), "taskButton");
    setupPanelButton(m_adviceButton, PictureKind::Advice);
    setupPanelButton(m_solveAllButton, PictureKind::SolveAll);
    // Its caption and hint name the solid (updateSolidControls).
    m_newTaskAction = new QAction(buttonPicture(PictureKind::NewCube), QString(), this);
    m_newTaskAction->setObjectName(QStringLiteral("newTaskAction"));
    m_newTaskAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(m_newTaskAction, &QAction::triggered, this, [this] { onNewCubeClicked(); });
    m_newCubeButton->setDefaultAction(m_newTaskAction);
    stylePanelButton(m_newCubeButton, PictureKind::NewCube);
    setupPanelButton(m_taskButton, PictureKind::Task);
    translated([this] {
        setCaptionAndKey(m_adviceButton, tr("Poraď"), tr("Počítač urobí ďalší krok"),
                         QKeySequence(Qt::CTRL | Qt::Key_H));
        setCaptionAndKey(m_solveAllButton, tr("Urob celý"), tr("Počítač nakreslí celé riešenie"),
                         QKeySequence(Qt::CTRL | Qt::Key_U));
        setCaptionAndKey(m_taskButton, tr("Zadanie"), tr("Počítač zadá body roviny sám"),
                         QKeySequence(Qt::CTRL | Qt::Key_G));
    });
    connect(m_adviceButton, &QToolButton::clicked, this, [this] { onAdviceClicked(); });
    connect(m_solveAllButton, &QToolButton::clicked, this, [this] { onSolveAllClicked(); });
    connect(m_taskButton, &QToolButton::clicked, this, [this] { onTaskClicked(); });

    setBuildingEnabled(false);

    const std::array<QWidget*, 13> focusOrder{
        m_rotateButtons[0][0], m_rotateButtons[0][1], m_rotateButtons[1][0], m_rotateButtons[1][1],
        m_rotateButtons[2][0], m_rotateButtons[2][1], m_zoomInButton,        m_zoomOutButton,
        m_normButton,          m_adviceButton,        m_solveAllButton,      m_newCubeButton,
        m_taskButton};
    setTabOrder(m_picture, focusOrder.front());
    for (size_t i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    auto* focusRing = new FocusRingStyle(QStyleFactory::create(style()->name()));
    focusRing->setParent(this);
    for (QAbstractButton* button : m_client->findChildren<QAbstractButton*>())
        button->setStyle(focusRing);

    createMenus();
    createKeys();

    connect(m_client, &ClientArea::resized, this, &MainWindow::layoutPanel);
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(kMinClientWidth, kMinClientHeight + menuHeight);
    move(192, 103);
    resize(kClientWidth, kClientHeight + menuHeight);
    layoutPanel(kClientWidth, kClientHeight);
}

// The keys of the view (held like its buttons), of the active tool and of the help; the buttons' own keys are
// set with their hints. While the replay runs, its keys (arrows, PgUp, PgDn, Home, Esc) are its own.
void MainWindow::createKeys() {
    m_viewKeys = new ViewKeys(this, [this] { return !isReplaying(); });
    m_viewKeys->addHold(Qt::Key_Up, m_rotateButtons[0][0]);
    m_viewKeys->addHold(Qt::Key_Down, m_rotateButtons[0][1]);
    m_viewKeys->addHold(Qt::Key_PageUp, m_rotateButtons[1][0]);
    m_viewKeys->addHold(Qt::Key_PageDown, m_rotateButtons[1][1]);
    m_viewKeys->addHold(Qt::Key_Left, m_rotateButtons[2][0]);
    m_viewKeys->addHold(Qt::Key_Right, m_rotateButtons[2][1]);
    m_viewKeys->addHold(Qt::Key_Plus, m_zoomInButton);
    m_viewKeys->addHold(Qt::Key_Equal, m_zoomInButton); // "+" unshifted on many layouts
    m_viewKeys->addHold(Qt::Key_Minus, m_zoomOutButton);
    m_viewKeys->addClick(Qt::Key_Home, m_normButton);

    m_cancelToolAction = new QAction(this);
    m_cancelToolAction->setObjectName(QStringLiteral("cancelToolAction"));
    m_cancelToolAction->setShortcut(Qt::Key_Escape);
    connect(m_cancelToolAction, &QAction::triggered, this, [this] { onEscape(); });
    addAction(m_cancelToolAction);

    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("menuBarAction"));
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this, [this] { openMenuBar(); });
    addAction(menuKey);

    auto* help = new QAction(this);
    help->setObjectName(QStringLiteral("generalHelpAction"));
    help->setShortcut(Qt::Key_F1);
    help->setShortcutContext(Qt::ApplicationShortcut); // from the instruction window too
    connect(help, &QAction::triggered, this, [this] {
        if (m_instructionWindow)
            m_instructionWindow->showGeneral();
    });
    addAction(help);
}

// Everything but the picture keeps its distance from the right edge; the picture takes the rest.
void MainWindow::layoutPanel(int clientWidth, int clientHeight) {
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    const int shift = clientWidth - kClientWidth;
    const std::array<Place, 19> places{{
        {m_rotateButtons[0][0], {636, 8, 41, 41}}, {m_rotateButtons[0][1], {636, 56, 41, 41}},
        {m_rotateButtons[1][0], {684, 8, 41, 41}}, {m_rotateButtons[1][1], {684, 56, 41, 41}},
        {m_rotateButtons[2][0], {732, 8, 41, 41}}, {m_rotateButtons[2][1], {732, 56, 41, 41}},
        {m_zoomInButton, {636, 104, 41, 41}},      {m_zoomOutButton, {684, 104, 41, 41}},
        {m_normButton, {732, 104, 41, 41}},        {m_toolDivider, {636, 152, 137, 2}},
        {m_lineToolButton, {636, 160, 65, 65}},    {m_parallelToolButton, {708, 160, 65, 65}},
        {m_markToolButton, {636, 232, 65, 65}},    {m_solverDivider, {636, 304, 137, 2}},
        {m_adviceButton, {636, 312, 65, 65}},      {m_solveAllButton, {708, 312, 65, 65}},
        {m_taskDivider, {636, 384, 137, 2}},       {m_newCubeButton, {636, 392, 65, 65}},
        {m_taskButton, {708, 392, 65, 65}},
    }};
    for (const Place& p : places)
        p.widget->setGeometry(p.rect.translated(shift, 0));
    m_picture->setGeometry(0, 0, std::max(clientWidth - kPictureGap, 1), std::max(clientHeight, 1));
}

void MainWindow::createMenus() {
    // text: the caption's source, translated now and at every change of the language.
    auto add = [this](QMenu* menu, const char* text, const char* name, QKeySequence key, auto slot) {
        QAction* action = menu ? menu->addAction(QString()) : menuBar()->addAction(QString());
        translated([this, action, text] { action->setText(tr(text)); });
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    auto addMenu = [this](const char* title) {
        QMenu* menu = menuBar()->addMenu(QString());
        translated([this, menu, title] { menu->setTitle(tr(title)); });
        return menu;
    };
    QMenu* file = addMenu(QT_TR_NOOP("&Súbor"));
    m_openAction =
        add(file, QT_TR_NOOP("Otvoriť…"), "openAction", QKeySequence::Open, [this] { onOpenTriggered(); });
    add(file, QT_TR_NOOP("Uložiť"), "saveAction", QKeySequence::Save, [this] { onSaveTriggered(); });
    add(file, QT_TR_NOOP("Uložiť ako…"), "saveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { onSaveAsTriggered(); });
    add(file, QT_TR_NOOP("Uložiť len zadanie…"), "saveTaskAction", QKeySequence(),
        [this] { onSaveTaskTriggered(); });
    file->addSeparator();
    add(file, QT_TR_NOOP("Exportovať obrázok…"), "exportAction", QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        if (!m_scene)
            return;
        const QString path =
            exportPictureWithDialog(this, *m_scene, *m_tutor, startFolder(Preferences::FolderKind::Export));
        m_preferences->rememberFile(Preferences::FolderKind::Export, path);
    });
    add(file, QT_TR_NOOP("Tlačiť…"), "printAction", QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (m_scene)
            printWithDialog(this, *m_scene, *m_tutor);
    });
    m_worksheetAction = add(file, QT_TR_NOOP("Pracovný list…"), "worksheetAction", QKeySequence(), [this] {
        if (m_preferences)
            makeWorksheetWithDialog(this, *m_preferences, *m_random,
                                    startFolder(Preferences::FolderKind::Export));
    });
    m_classTestAction = add(file, QT_TR_NOOP("Test pre triedu…"), "classTestAction", QKeySequence(),
                            [this] { onClassTestTriggered(); });
    m_classResultsAction = add(file, QT_TR_NOOP("Výsledky triedy…"), "classResultsAction", QKeySequence(),
                               [this] { onClassResultsTriggered(); });
    file->addSeparator();
    m_replayAction = add(file, QT_TR_NOOP("Prehrať postup"), "replayAction", QKeySequence(Qt::Key_F5),
                         [this] { toggleReplay(); });
    // The student's test: on at once, off only after a question.
    m_testAction = add(file, QT_TR_NOOP("Test"), "testModeAction", QKeySequence(),
                       [this](bool on) { onTestTriggered(on); });
    m_testAction->setCheckable(true);
    file->addSeparator();
    add(file, QT_TR_NOOP("Koniec"), "quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    QMenu* edit = addMenu(QT_TR_NOOP("Ú&pravy"));
    // The menu names the step: "Späť: priamka" (the step's name in the language it was made in).
    m_undoAction = m_document->undoStack()->createUndoAction(this);
    m_redoAction = m_document->undoStack()->createRedoAction(this);
    // Set after the stack's own text, on each change of the step and of the language.
    const auto setUndoCaptions = [this] {
        const auto caption = [](const QString& prefix, const QString& step) {
            return step.isEmpty() ? prefix : prefix + QLatin1Char(' ') + step;
        };
        m_undoAction->setText(caption(tr("Späť:"), m_document->undoStack()->undoText()));
        m_redoAction->setText(caption(tr("Znova:"), m_document->undoStack()->redoText()));
    };
    connect(m_document->undoStack(), &QUndoStack::undoTextChanged, this, setUndoCaptions);
    connect(m_document->undoStack(), &QUndoStack::redoTextChanged, this, setUndoCaptions);
    translated(setUndoCaptions);
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(m_undoAction);
    edit->addAction(m_redoAction);
    // The stack enables them as it can undo and redo; updateStage() keeps them off during the replay, in
    // which the stack does not change.
    m_replayAction->setEnabled(false);

    QMenu* view = addMenu(QT_TR_NOOP("&Zobrazenie"));
    // The default view that NORM returns to: the school's oblique projection or the program's turned one.
    m_viewKindGroup = new QActionGroup(this);
    for (auto [kind, text, name] :
         {std::tuple{ViewKind::School, QT_TR_NOOP("Školský pohľad"), "schoolViewAction"},
          std::tuple{ViewKind::Turned, QT_TR_NOOP("Otočený pohľad"), "turnedViewAction"}}) {
        QAction* action = add(view, text, name, QKeySequence(), [this, kind] { setViewKind(kind); });
        action->setCheckable(true);
        action->setData(int(kind));
        action->setChecked(kind == m_viewKind);
        m_viewKindGroup->addAction(action);
    }
    view->addSeparator();
    // Off by default: telling a real crossing from an apparent one is what the student is to work out.
    m_showApparentCrossingsAction = add(view, QT_TR_NOOP("Ukazovať zdanlivé priesečníky"),
                                        "showApparentCrossingsAction", QKeySequence(), [this](bool on) {
                                            m_preferences->setShowApparentCrossings(on);
                                            if (!m_scene)
                                                return;
                                            m_scene->setShowApparentCrossings(on);
                                            m_picture->setToolTip(m_scene->previewToolTip());
                                        });
    m_showApparentCrossingsAction->setCheckable(true);
    m_showApparentCrossingsAction->setChecked(m_preferences->showApparentCrossings());
    view->addSeparator();
    // The school's drawing, as a student copies it into a notebook; each switch also changes export and
    // print.
    struct DrawingSwitch {
        const char* text;
        const char* name;
        bool (Preferences::*get)() const;
        void (Preferences::*set)(bool);
    };
    constexpr DrawingSwitch kSwitches[] = {
        {QT_TR_NOOP("Popisy vrcholov a bodov"), "showNamesAction", &Preferences::showNames,
         &Preferences::setShowNames},
        {QT_TR_NOOP("Neviditeľné hrany čiarkovane"), "dashHiddenLinesAction", &Preferences::dashHiddenLines,
         &Preferences::setDashHiddenLines},
        {QT_TR_NOOP("Vyplniť rez"), "fillSectionAction", &Preferences::fillSection,
         &Preferences::setFillSection},
    };
    for (const DrawingSwitch& s : kSwitches) {
        QAction* action = add(view, s.text, s.name, QKeySequence(), [this, s](bool on) {
            (m_preferences.get()->*s.set)(on);
            if (!m_scene)
                return;
            m_scene->setDrawingOptions(drawingOptions());
            m_scene->redraw();
        });
        action->setCheckable(true);
        action->setChecked((m_preferences.get()->*s.get)());
    }

    // Choosing a solid starts a new task on it; the checked item is the construction's solid.
    QMenu* solids = addMenu(QT_TR_NOOP("&Teleso"));
    m_solidGroup = new QActionGroup(this);
    // A file's own solid is of none of them: no item is checked then.
    m_solidGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (SolidKind kind : solidKinds()) {
        QAction* action = solids->addAction(QString());
        // The items that ask for the dimensions say so.
        translated([action, kind] {
            action->setText(kind->dimensionsAsked ? kind.menuText() + QChar(0x2026) : kind.menuText());
        });
        action->setObjectName(QStringLiteral("solid_%1").arg(QLatin1String(kind->name)));
        connect(action, &QAction::triggered, this, [this, kind] { onSolidChosen(kind); });
        action->setCheckable(true);
        m_solidGroup->addAction(action);
        m_solidActions.push_back({kind, action});
    }
    updateSolidControls();

    // Each language by its own name, so that a user lost in another one finds theirs.
    QMenu* languages = addMenu(QT_TR_NOOP("&Jazyk"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    m_languageGroup = new QActionGroup(this);
    for (const LanguageInfo& info : kLanguages) {
        QAction* action = languages->addAction(QString::fromUtf8(info.nativeName));
        action->setObjectName(QStringLiteral("language_%1").arg(QLatin1String(info.code)));
        action->setCheckable(true);
        action->setData(int(info.language));
        action->setChecked(info.language == m_language->language());
        m_languageGroup->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = info.language] { setLanguage(language); });
    }

    m_optionsAction = add(nullptr, QT_TR_NOOP("&Možnosti"), "optionsAction", QKeySequence(),
                          [this] { onOptionsTriggered(); });

    // The replay's keys, on the whole window while it runs.
    struct ReplayKey {
        const char* name;
        QList<QKeySequence> keys;
        std::function<void()> slot;
    };
    const ReplayKey keys[] = {
        {"replayForwardAction",
         {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown},
         [this] { showReplayStep(*m_replayStep + 1); }},
        {"replayBackAction", {Qt::Key_Left, Qt::Key_PageUp}, [this] { showReplayStep(*m_replayStep - 1); }},
        {"replayFirstAction", {Qt::Key_Home}, [this] { showReplayStep(0); }},
        {"replayLastAction",
         {Qt::Key_End},
         [this] { showReplayStep(int(m_document->construction().steps().size())); }},
        {"replayEndAction", {Qt::Key_Escape}, [this] { endReplay(); }},
    };
    for (const auto& [name, sequences, slot] : keys) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(sequences);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, slot = slot] {
            if (isReplaying())
                slot();
        });
        addAction(action);
        m_replayKeys.push_back(action);
    }
}
