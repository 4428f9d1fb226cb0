// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input_modes.h"

#include "app/document.h"
#include "app/user_message.h"
#include "construction/step_words.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/entry_key_stops.h"
#include "scene/scene.h"
#include "tutor/tutor.h"

#include <algorithm>
#include <cstdlib>

// Routes the picture's mouse and key events to point entry, the drawing tools or the view, and
// runs the replay of the steps. Where a left click goes follows from mode(), which is worked out
// afresh from the replay position and the three points. A click on the construction copies it,
// lets the entry or a tool change it in place, and hands the copy to the document as the state
// before. Key stops go through the same click() and move() as the mouse, so both preview and act
// alike.
InputModes::InputModes(Scene& scene, Tutor& tutor, Document& document, PictureWidget& picture,
                       InstructionWindow& text, QObject* parent)
    : QObject(parent), m_scene(scene), m_tutor(tutor), m_document(document), m_picture(picture),
      m_text(text) {
    connectPicture();
}

// The wheel zooms by the zoom buttons' steps and limits; the middle button's drag turns the view.
void InputModes::connectPicture() {
    connect(&m_picture, &PictureWidget::mousePressed, this, [this](Qt::MouseButton button, int x, int y) {
        click(button, x, y);
        move(x, y); // what a click there would pick now
    });
    connect(&m_picture, &PictureWidget::mouseMoved, this, &InputModes::move);
    // A negative x means no position: move() then leaves the pick empty and the preview goes.
    connect(&m_picture, &PictureWidget::left, this, [this] { move(-1, -1); });
    connect(&m_picture, &PictureWidget::stepRequested, this, [this](int direction) {
        // False means that no stop is left in this direction or that a replay is running.
        if (!stepKeyStop(direction))
            emit keyStopsEnded(direction);
    });
    connect(&m_picture, &PictureWidget::pickRequested, this, &InputModes::pickKeyStop);
    connect(&m_picture, &PictureWidget::wheelTurned, this, [this](int notches) {
        // One zoom step per notch: 3 zooms in three times, -2 zooms out twice.
        for (int i = 0; i < std::abs(notches); ++i)
            m_scene.view().zoomWithinLimit(notches > 0 ? 1 : -1);
    });
    connect(&m_picture, &PictureWidget::middleDragged, this,
            [this](int dx, int dy) { m_scene.view().dragTurn(dx, dy); });
}

InputModes::Mode InputModes::mode() const {
    // Tested first, because a replay starts only with three points and would otherwise pass for
    // Tools.
    if (m_replayStep)
        return Mode::Replay;
    return m_tutor.hasThreePoints() ? Mode::Tools : Mode::Entry;
}

void InputModes::click(Qt::MouseButton button, int x, int y) {
    if (button == Qt::RightButton) {
        // Works in every mode, replay included, and leaves the emphasis of an advice in place.
        m_scene.view().panTo(x, y);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    clearAdviceEmphasis();
    switch (mode()) {
    case Mode::Replay:
        return;
    case Mode::Entry:
        enterPoint(x, y);
        return;
    case Mode::Tools:
        toolClick(x, y);
        return;
    }
}

void InputModes::enterPoint(int x, int y) {
    // A finished message (a refusal, an explanation) spoke of the previous click: this one brings its own.
    m_text.dismissFinishedMessage();
    const Construction before = m_document.construction();
    // A click that places nothing is told why by the entry.
    if (m_tutor.entry().placePoint({double(x), double(y)}, m_scene.view().projection()))
        m_scene.redraw();
    // Called after a refused click as well: the document finds no difference and adds no step, but
    // still announces the end of the action.
    m_document.pushChange(before, tr("bod"));
    if (m_tutor.view().pointsCollinear())
        showMessage(m_text, tr("Tri body na priamke neurčujú rovinu!"),
                    tr("Nejaký alebo všetky musíte zrušiť"));
    // Entry mode means there were not yet three points before this click, so this holds only for
    // the click that completes them.
    if (m_tutor.hasThreePoints())
        emit taskEntered();
}

void InputModes::toolClick(int x, int y) {
    m_text.dismissFinishedMessage();
    const Construction before = m_document.construction();
    const std::optional<UserStep> step = m_scene.tools().click(x, y);
    // Recorded before pushChange(), so that the stored state includes the step and one undo takes
    // back both the drawing and its explanation.
    if (step)
        m_document.construction().recordStep(step->kind, step->explanation);
    m_document.pushChange(before, step ? step->name : tr("označenie"));
    emit toolClicked(before, step.has_value());
}

void InputModes::clearAdviceEmphasis() {
    if (!m_scene.lastStepEmphasized())
        return;
    m_scene.emphasize({});
    m_scene.redraw();
}

void InputModes::move(int x, int y) {
    Pick pick;
    if (x >= 0 && mode() == Mode::Tools)
        pick = m_scene.tools().pickAt(x, y);
    else if (x >= 0 && mode() == Mode::Entry)
        pick = m_tutor.entry().entryPick({double(x), double(y)}, m_scene.view().projection());
    // During a replay the pick is still empty here, which clears the preview. The tooltip is read
    // from the preview, so it has to come second.
    m_scene.tools().showPreview(pick);
    m_picture.setToolTip(m_scene.tools().previewToolTip());
}

bool InputModes::stepKeyStop(int direction) {
    if (mode() == Mode::Replay)
        return false;
    const int width = m_picture.width();
    const int height = m_picture.height();
    // Collected anew at each key press, since the construction, the view or the size of the
    // picture may have changed. The previous stop only tells where to continue from.
    const std::vector<KeyStop> stops =
        mode() == Mode::Tools ? toolKeyStops(m_scene, width, height)
                              : entryKeyStops(m_tutor, m_scene.view().projection(), width, height);
    const std::optional<KeyStop> next = nextKeyStop(stops, m_keyStop, direction);
    if (!next)
        return false;
    m_keyStop = next;
    move(next->x, next->y);
    return true;
}

void InputModes::pickKeyStop() {
    // The preview must still be the one this stop brought up. If the mouse has changed it
    // meanwhile, the key does nothing rather than pick something the user is not being shown.
    if (!m_keyStop || m_scene.tools().preview() != m_keyStop->pick)
        return;
    const KeyStop stop = *m_keyStop;
    click(Qt::LeftButton, stop.x, stop.y);
    move(stop.x, stop.y); // what picking there again would do, as after a click
}

void InputModes::toolTriggered(int tool, bool on) {
    clearAdviceEmphasis();
    if (!on) {
        m_scene.tools().cancel(true);
        m_scene.redraw();
        return;
    }
    switch (tool) {
    case 0:
        m_scene.tools().beginLineTool();
        return;
    case 1:
        m_scene.tools().beginParallelTool();
        return;
    default:
        m_scene.tools().beginMarkTool(&m_tutor.marking());
        return;
    }
}

void InputModes::escape() {
    // One press undoes one thing: the message goes first, and the tool is cancelled only by the
    // next press.
    if (m_text.hasFinishedMessage()) {
        m_text.dismissFinishedMessage();
        return;
    }
    if (m_scene.tools().mode() == Scene::ToolMode::None)
        return;
    m_scene.tools().cancel(true);
    m_scene.redraw();
}

void InputModes::toggleReplay() {
    if (m_replayStep) {
        endReplay();
        return;
    }
    if (!m_tutor.hasThreePoints())
        return;
    m_scene.tools().cancel(false);
    m_scene.emphasize({});
    // Position 0 is already a replay, unlike an empty value. It must be set before
    // showReplayStep(), which returns at once without it.
    m_replayStep = 0;
    m_picture.setFocus(); // Space must not press a focused button
    emit replayToggled(true);
    showReplayStep(0);
}

void InputModes::showReplayStep(int step) {
    if (!m_replayStep)
        return;
    const int last = int(m_document.construction().steps().size());
    // Positions run from 0, the given points alone, to the number of steps. With 4 steps a request
    // for 5 shows 4, and -1 shows 0.
    step = std::clamp(step, 0, last);
    m_replayStep = step;
    m_scene.setReplayStep(step);
    QStringList note{tr("Prehrávanie postupu: krok %1 z %2").arg(step).arg(last), QString(),
                     step == 0 ? tr("Zadané body roviny.") : stepWords(m_document.construction(), step - 1)};
    if (step > 0) {
        const QStringList away = m_scene.zoomOutToShow({step - 1, step});
        if (!away.isEmpty())
            note << zoomedOutWords(away);
    }
    // Comes after the possible zoom out, so that the step is drawn in the view it ends up in.
    m_scene.redraw();
    note << QString()
         << tr("Šípky, medzerník, PgUp a PgDn, Home a End: ďalší a predošlý "
               "krok. Esc alebo F5: koniec prehrávania.");
    m_text.showNote(note);
}

void InputModes::endReplay() {
    // A second call does nothing, so replayToggled(false) goes out once for a replay.
    if (!m_replayStep)
        return;
    // Reset before the signal, so its slots already find mode() back at Tools or Entry.
    m_replayStep.reset();
    m_scene.setReplayStep(std::nullopt);
    m_scene.redraw();
    m_text.endNote();
    emit replayToggled(false);
}
