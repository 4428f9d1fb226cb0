// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_panel.h"

#include "app/panel_button.h"
#include "platform/action_toggle.h"
#include "platform/focus_ring.h"
#include "platform/hold_button.h"

#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QStyleFactory>
#include <QToolButton>

namespace {
constexpr int kSmallButton = 41; // the view's buttons, square
// The grid's columns (pixels): three small buttons 48 apart, two large ones 72 apart, on one width.
constexpr int kColumns[4] = {48, 24, 24, 41};
// A row holds the button and the gap below it: 48 less the button's 41 leaves 7 pixels.
constexpr int kSmallRow = 48;
constexpr int kLargeRow = 72;
constexpr int kDividerRow = 8;
constexpr int kTopMargin = 8;

// Returns the same pointer with its own type, so that a control can be created, named and stored
// in one expression.
template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Caption and hint are untranslated source texts, only marked for the translation tools;
// retranslate() looks them up with tr(). The name is an object name and is not translated.
struct ToolButtonText {
    const char* name;
    const char* caption;
    const char* hint;
    PictureKind picture;
    Qt::Key key;
};
// The index in this table is also the index into m_toolButtons and m_toolActions and the number
// that toolTriggered() sends, so reordering the rows changes what receivers get.
constexpr ToolButtonText kTools[3] = {
    {"lineToolButton", QT_TRANSLATE_NOOP("ControlPanel", "Priamka"),
     QT_TRANSLATE_NOOP("ControlPanel", "Spojiť 2 body priamkou"), PictureKind::Line, Qt::Key_P},
    {"parallelToolButton", QT_TRANSLATE_NOOP("ControlPanel", "Rovnobežka"),
     QT_TRANSLATE_NOOP("ControlPanel", "Rysovať rovnobežku"), PictureKind::Parallel, Qt::Key_R},
    {"markToolButton", QT_TRANSLATE_NOOP("ControlPanel", "Označ rez"),
     QT_TRANSLATE_NOOP("ControlPanel", "Označiť body a úsečky rezu"), PictureKind::MarkSection, Qt::Key_O},
};

// The keys that hold each rotate button (the main window's view keys) and how the hint names them.
const char* const kRotateKeys[3][2] = {{"↑", "↓"}, {"PgUp", "PgDn"}, {"←", "→"}};
// Indexed by axis as m_rotate is. Axis values are cast to and from these indices, so all these
// tables must keep the order of the enum.
const char* const kAxes[3] = {"x", "y", "z"};

QFrame* divider(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setFixedHeight(2);
    return f;
}
} // namespace

// The order matters: layOut(), orderFocus() and retranslate() use the buttons that the three
// create methods make.
ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
    createViewButtons();
    createToolButtons();
    createTaskButtons();
    layOut();
    orderFocus();
    // One style object serves all the buttons. QWidget::setStyle() does not take ownership, so the
    // panel is made its parent and deletes it.
    auto* focusRing = new FocusRingStyle(QStyleFactory::create(style()->name()));
    focusRing->setParent(this);
    // Reaches only the buttons that exist by now; one created later would have to be given the
    // style separately.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setStyle(focusRing);
    retranslate();
    // The tools and the solver's help start disabled and stay so until setBuildingEnabled() is
    // called again; the new task and "Zadanie" are not affected.
    setBuildingEnabled(false, false);
}

// Defined here because the header only declares ActionToggle, and unique_ptr needs the complete
// type to delete it. The toggles, being members, are destroyed before the child actions they were
// made from.
ControlPanel::~ControlPanel() = default;

void ControlPanel::createViewButtons() {
    constexpr const char* kRotateNames[3][2] = {
        {"rotateXAnticlockwiseButton", "rotateXClockwiseButton"},
        {"rotateYAnticlockwiseButton", "rotateYClockwiseButton"},
        {"rotateZAnticlockwiseButton", "rotateZClockwiseButton"},
    };
    // Turn 0 is anticlockwise and 1 clockwise, the order of the enum Turn, because rotateButton()
    // uses its value as the index.
    for (int axis = 0; axis < 3; ++axis)
        for (int turn = 0; turn < 2; ++turn) {
            HoldButton* b = named(
                makeRotateButton(this, kAxes[axis],
                                 turn == 0 ? PictureKind::RotateAnticlockwise : PictureKind::RotateClockwise),
                kRotateNames[axis][turn]);
            const int direction = turn == 0 ? 1 : -1;
            // Axis and direction are captured by value, as the loop's variables are gone when the
            // button is pressed.
            connect(b, &HoldButton::holdStarted, this,
                    [this, axis, direction] { emit rotationStarted(Axis(axis), direction); });
            // The end of a hold is passed on without axis or direction, so a receiver has to
            // remember what it started.
            connect(b, &HoldButton::holdEnded, this, &ControlPanel::rotationStopped);
            m_rotate[axis][turn] = b;
        }
    m_zoomIn = named(makeZoomButton(this, PictureKind::ZoomIn), "zoomInButton");
    m_zoomOut = named(makeZoomButton(this, PictureKind::ZoomOut), "zoomOutButton");
    // 1 zooms in and -1 zooms out, the same signs that zoomButton() takes.
    connect(m_zoomIn, &HoldButton::holdStarted, this, [this] { emit zoomStarted(1); });
    connect(m_zoomOut, &HoldButton::holdStarted, this, [this] { emit zoomStarted(-1); });
    for (HoldButton* b : {m_zoomIn, m_zoomOut})
        connect(b, &HoldButton::holdEnded, this, &ControlPanel::zoomStopped);
    m_norm = named(new QPushButton(QStringLiteral("NORM"), this), "normButton");
    connect(m_norm, &QPushButton::clicked, this, &ControlPanel::normClicked);
}

void ControlPanel::createToolButtons() {
    auto* group = new QActionGroup(this);
    // At most one tool is down, and pressing it again raises it, which is reported with on =
    // false. When another tool is chosen, the group raises the old one without a triggered()
    // signal, so only the new tool is reported.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (size_t i = 0; i < 3; ++i) {
        const ToolButtonText& t = kTools[i];
        // With the group as its parent the action joins it and is owned by it. Its text stays
        // empty until retranslate().
        auto* action = new QAction(buttonPicture(t.picture), QString(), group);
        action->setObjectName(QStringLiteral("%1Action").arg(QLatin1String(t.name)));
        action->setCheckable(true);
        action->setShortcut(t.key);
        connect(action, &QAction::triggered, this, [this, i](bool on) { emit toolTriggered(int(i), on); });
        m_toolActions[i] = action;
        m_toolToggles.push_back(std::make_unique<ActionToggle>(action));
        m_toolButtons[i] = named(new QToolButton(this), t.name);
        // The button takes picture, text, hint and state from the action, and the action is added
        // to the button, which gives its shortcut a widget to work in.
        m_toolButtons[i]->setDefaultAction(action);
        stylePanelButton(m_toolButtons[i], t.picture);
    }
}

void ControlPanel::createTaskButtons() {
    m_advice = named(new QToolButton(this), "adviceButton");
    m_solveAll = named(new QToolButton(this), "solveAllButton");
    m_newTask = named(new QToolButton(this), "newCubeButton");
    m_task = named(new QToolButton(this), "taskButton");
    // The new task's button is left out, since its picture comes from its action below.
    for (auto [b, picture] : {std::pair{m_advice, PictureKind::Advice},
                              {m_solveAll, PictureKind::SolveAll},
                              {m_task, PictureKind::Task}}) {
        b->setIcon(buttonPicture(picture));
        stylePanelButton(b, picture);
    }
    m_newTaskAction = new QAction(buttonPicture(PictureKind::NewCube), QString(), this);
    m_newTaskAction->setObjectName(QStringLiteral("newTaskAction"));
    m_newTaskAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Connected to the action and not to the button, so the signal comes once whether the button,
    // Ctrl+N or another place showing the action triggers it.
    connect(m_newTaskAction, &QAction::triggered, this, &ControlPanel::newTaskClicked);
    m_newTask->setDefaultAction(m_newTaskAction);
    stylePanelButton(m_newTask, PictureKind::NewCube);
    connect(m_advice, &QToolButton::clicked, this, &ControlPanel::adviceClicked);
    connect(m_solveAll, &QToolButton::clicked, this, &ControlPanel::solveAllClicked);
    connect(m_task, &QToolButton::clicked, this, &ControlPanel::taskClicked);
}

// Rows of the buttons' height and the gap below them, so that every button stands where it always stood.
void ControlPanel::layOut() {
    auto* grid = new QGridLayout(this);
    // The gaps are contained in the rows' heights and the columns' widths, so any spacing would
    // shift the buttons.
    grid->setSpacing(0);
    grid->setContentsMargins(0, kTopMargin, 0, 0);
    // The panel keeps exactly the size its layout asks for and cannot be stretched or squeezed.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (int column = 0; column < 4; ++column)
        grid->setColumnMinimumWidth(column, kColumns[column]);
    // Absolute: the turning buttons run right to left (their picture right of the letter) but stand as the
    // others.
    const Qt::Alignment corner = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop;
    // The columns start at 0, 48, 72 and 96. The small buttons stand at 0, 48 and 96, the middle
    // one spanning two columns of 24, and the large ones at 0 and 72.
    constexpr int kSmallColumns[3][2] = {{0, 1}, {1, 2}, {3, 1}}; // first column, span
    for (int row = 0; row < 3; ++row) {
        grid->setRowMinimumHeight(row, kSmallRow);
        // Row 0 holds the anticlockwise buttons of x, y and z, row 1 the clockwise ones below
        // them, and row 2 zoom in, zoom out and NORM.
        QWidget* cells[3] = {m_rotate[0][0], m_rotate[1][0], m_rotate[2][0]};
        if (row == 1)
            std::copy_n(std::array<QWidget*, 3>{m_rotate[0][1], m_rotate[1][1], m_rotate[2][1]}.data(), 3,
                        cells);
        if (row == 2)
            std::copy_n(std::array<QWidget*, 3>{m_zoomIn, m_zoomOut, m_norm}.data(), 3, cells);
        for (int i = 0; i < 3; ++i) {
            cells[i]->setFixedSize(kSmallButton, kSmallButton);
            grid->addWidget(cells[i], row, kSmallColumns[i][0], 1, kSmallColumns[i][1], corner);
        }
    }
    // One pair for each row of large buttons; a null second place is left empty.
    const std::pair<QWidget*, QWidget*> large[4] = {{m_toolButtons[0], m_toolButtons[1]},
                                                    {m_toolButtons[2], nullptr},
                                                    {m_advice, m_solveAll},
                                                    {m_newTask, m_task}};
    // Rows 0 to 2 are the small buttons. From here dividers take rows 3, 6 and 8, and large
    // buttons rows 4, 5, 7 and 9.
    int row = 3;
    for (int i = 0; i < 4; ++i) {
        if (i != 1) { // the marking tool's row follows the other tools' without a divider
            grid->setRowMinimumHeight(row, kDividerRow);
            // The line is 2 pixels high at the top of a row of 8, which leaves 6 below it. The
            // increment moves on to the row of the buttons.
            grid->addWidget(divider(this), row++, 0, 1, 4, Qt::AlignTop);
        }
        // The last row has no minimum height, so no gap is added below the bottom buttons.
        grid->setRowMinimumHeight(row, i == 3 ? 0 : kLargeRow);
        grid->addWidget(large[i].first, row, 0, 1, 2, corner);
        if (large[i].second)
            grid->addWidget(large[i].second, row, 2, 1, 2, corner);
        ++row;
    }
}

// Must stay the head of the chain that orderFocus() builds.
QWidget* ControlPanel::firstButton() const {
    return m_rotate[0][0];
}

void ControlPanel::orderFocus() {
    // Goes axis by axis, both turns of x before y, unlike the grid's rows. The three tools are not
    // part of this chain. The array's size has to follow the list, as a spare place would hold a
    // null pointer.
    const std::array<QWidget*, 13> order{m_rotate[0][0], m_rotate[0][1], m_rotate[1][0], m_rotate[1][1],
                                         m_rotate[2][0], m_rotate[2][1], m_zoomIn,       m_zoomOut,
                                         m_norm,         m_advice,       m_solveAll,     m_newTask,
                                         m_task};
    // Each call links one neighbouring pair, so 13 buttons need 12 calls, in this order.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// Runs at construction and at each change of language, so a translated text set anywhere else
// would keep the old language. The new task's caption is not set here, as it comes from outside
// through setNewTaskCaption().
void ControlPanel::retranslate() {
    for (int axis = 0; axis < 3; ++axis)
        for (int turn = 0; turn < 2; ++turn)
            m_rotate[axis][turn]->setToolTip(
                (turn == 0 ? tr("Otočiť okolo osi %1 proti smeru hodinových ručičiek (%2)")
                           : tr("Otočiť okolo osi %1 v smere hodinových ručičiek (%2)"))
                    .arg(QLatin1String(kAxes[axis]), QString::fromUtf8(kRotateKeys[axis][turn])));
    m_zoomIn->setToolTip(tr("Zväčšiť obrázok (+)"));
    m_zoomOut->setToolTip(tr("Zmenšiť obrázok (−)"));
    m_norm->setToolTip(tr("Základná veľkosť, otočenie a posunutie (Home)"));
    for (size_t i = 0; i < 3; ++i) {
        const QString caption = tr(kTools[i].caption);
        m_toolActions[i]->setText(caption);
        // The key is appended to the translated hint, as in "Spojiť 2 body priamkou (P)".
        m_toolActions[i]->setToolTip(
            QStringLiteral("%1 (%2)").arg(tr(kTools[i].hint), QKeySequence(kTools[i].key).toString()));
        fitPanelCaption(m_toolButtons[i], caption);
    }
    // Caption and key go together because QAbstractButton::setText() replaces or clears the
    // button's shortcut, so the key has to be set again after each new caption.
    setCaptionAndKey(m_advice, tr("Poraď"), tr("Počítač urobí ďalší krok"),
                     QKeySequence(Qt::CTRL | Qt::Key_H));
    setCaptionAndKey(m_solveAll, tr("Urob celý"), tr("Počítač nakreslí celé riešenie"),
                     QKeySequence(Qt::CTRL | Qt::Key_U));
    setCaptionAndKey(m_task, tr("Zadanie"), tr("Počítač zadá body roviny sám"),
                     QKeySequence(Qt::CTRL | Qt::Key_G));
}

void ControlPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // Sent only after the panel's own texts have changed, so a receiver that calls helpCaptions()
    // gets the new language and can now renew the new task's caption.
    emit retranslated();
}

// The order is that of kTools. The panel keeps ownership, so the pointers must not be deleted or
// used after it is gone.
std::vector<Toggle*> ControlPanel::toolToggles() const {
    std::vector<Toggle*> toggles;
    for (const std::unique_ptr<ActionToggle>& toggle : m_toolToggles)
        toggles.push_back(toggle.get());
    return toggles;
}

void ControlPanel::setNewTaskCaption(const QString& caption, const QString& hint) {
    // The constructor sets no caption for this action, so the button has only its picture until
    // the first call.
    m_newTaskAction->setText(caption);
    // The button shows the icon text, which keeps its line break when the action changes.
    const QString lines = panelCaptionLines(m_newTask, caption);
    m_newTaskAction->setIconText(lines);
    m_newTaskAction->setToolTip(hint);
    fitPanelCaption(m_newTask, lines);
}

void ControlPanel::setBuildingEnabled(bool building, bool help) {
    // Disabling a tool's action also turns off its shortcut, but does not raise a tool that is
    // down.
    for (QAction* tool : m_toolActions)
        tool->setEnabled(building);
    // Help needs both flags: (true, false) leaves the tools on and the help off, while (false,
    // true) turns everything here off.
    m_advice->setEnabled(building && help);
    m_solveAll->setEnabled(building && help);
}

void ControlPanel::setTaskEnabled(bool enabled) {
    m_task->setEnabled(enabled);
}

bool ControlPanel::isHelpKey(const QKeySequence& key) const {
    // Compares with the shortcuts the buttons really have, Ctrl+H and Ctrl+U after retranslate(),
    // so a changed key needs no change here. A disabled button does not react to its shortcut, so
    // the caller has to catch the key itself.
    return key == m_advice->shortcut() || key == m_solveAll->shortcut();
}

QStringList ControlPanel::helpCaptions() const {
    return {m_advice->text(), m_solveAll->text()};
}
