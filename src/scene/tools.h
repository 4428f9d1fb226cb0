// SPDX-License-Identifier: GPL-3.0-or-later
// The construction tools as a state machine over clicks: line, parallel and marking the section, with the
// pick that a click (or the pointer's preview of it) starts from.
#pragma once

#include "construction/step_description.h"
#include "tutor/text_sink.h"

#include "tutor/pick.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class Construction;
class Scene;
class SectionMarker;
class TextSink;
class Toggle;

class Tools {
  public:
    enum class Mode {
        None,
        LineFirst,
        LineSecond,
        ParallelStart,
        ParallelWantLine,
        ParallelWantPlace,
        MarkFirst,
        MarkNext,
    };

    // scene: the places and lines picked from, where the marks are drawn (it owns the tools); toolButtons:
    // line, parallel, mark; text: the instruction window, may be null; construction: what the tools add to.
    Tools(Scene& scene, std::vector<Toggle*> toolButtons, TextSink* text, Construction* construction);

    void beginLineTool();
    void beginParallelTool();
    void beginMarkTool(SectionMarker* marker);
    // Ends an active tool; the caller redraws.
    void cancel(bool showText);
    // What the click added to the construction, told by the tool that added it; nothing when it drew nothing.
    std::optional<UserStep> click(int x, int y);
    Mode mode() const { return m_mode; }

    // What a click at (x, y) would pick in the current state, by the rules the click itself uses (click
    // starts here); nothing without a tool.
    Pick pickAt(int x, int y);
    // Shows a pick (a tool's, or a point entry's from the cube) on the visible picture only, in place of the
    // previous one; Pick{} clears it.
    void showPreview(const Pick& pick);
    // A redraw has covered the preview.
    void previewCovered();
    const Pick& preview() const { return m_preview; }
    QString previewToolTip() const;
    void setShowApparentCrossings(bool on);
    bool showApparentCrossings() const { return m_showApparentCrossings; }

  private:
    int pickPlace(Vector2 click);
    int pickLine(Vector2 click);
    void handle(const Pick& pick);
    void clickLineFirst(const Pick& pick);
    void clickLineSecond(const Pick& pick);
    void clickParallelStart(const Pick& pick);
    void clickParallelWantLine(const Pick& pick);
    void clickParallelWantPlace(const Pick& pick);
    void clickMark(const Pick& pick);
    // The last check and the drawing of the parallel tool, once it has a place and a line.
    void drawParallel(int place, int line);
    void setMode(Mode mode, SituationText text);
    void showText(SituationText text);
    void message(const QString& line);
    // Marks go onto the visible picture only: the next redraw removes them.
    void drawMarker(Vector2 at);
    void drawHighlighted(int line);
    void drawCurrentMark();
    // The marks of what the tool holds (a picked place or line, the current mark), drawn again after a
    // preview was erased from under them.
    void drawToolMarks();
    void drawPick(const Pick& pick);
    // The boxes (picture pixels) that a pick's drawing covers, to erase it by copying them from the back
    // buffer.
    std::vector<QRect> pickBoxes(const Pick& pick) const;

    Scene& m_scene;
    Construction* m_construction;
    std::vector<Toggle*> m_toolButtons;
    TextSink* m_text;
    SectionMarker* m_marker = nullptr;
    Mode m_mode = Mode::None;
    int m_pickedPlace = 0;
    int m_pickedLine = 0;
    std::optional<UserStep> m_step; // of the click being handled
    Pick m_preview;
    bool m_showApparentCrossings = false;
    std::vector<QRect> m_previewBoxes; // on the visible picture
};
