// The scene: draws a construction (and the cube's edges) into the picture, keeps the view, the clickable places
// and the state of the construction tools.
#pragma once

#include "geometry/axis.h"
#include "geometry/projection.h"
#include "platform/bitmap.h"
#include "scene/pick.h"
#include "scene/view_state.h"

#include <QColor>
#include <QRect>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Canvas;
class Construction;
class Crossing;
class Line;
class Picture;
class QTimer;
class SceneObject;
class SectionMarker;
class TextSink;
enum class SituationText;
class Toggle;

class Scene {
public:
    enum class ToolMode {
        None,
        LineFirst,
        LineSecond,
        ParallelStart,
        ParallelWantLine,
        ParallelWantPlace,
        MarkFirst,
        MarkNext,
    };

    // picture: where the scene draws; toolButtons: line, parallel, mark; text: the instruction window, may be
    // null; construction: what is drawn and what the tools add to. None of them is owned.
    Scene(Picture* picture, std::vector<Toggle*> toolButtons, TextSink* text, Construction* construction);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The cube's edges, drawn after the construction lines and before the section segments.
    void setEdges(std::vector<std::pair<Vector3, Vector3>> edges);
    const Construction& construction() const { return *m_construction; }

    // Drawing
    void redraw();
    // The construction as shown (the replay's step included, no tool markers) on its white background, in
    // picture pixels from (0, 0) to (maxX, maxY): the screen's back buffer, an export or a printed page.
    void paint(Canvas& canvas) const;
    // Replay: the construction as it was after step k (0: the given points alone), the objects that step added
    // drawn emphasized; nothing: the whole construction.
    void setReplayStep(std::optional<int> step);
    std::optional<int> replayStep() const { return m_replayStep; }
    // What the last recorded step added (the latest "Poraď") drawn emphasized over the whole construction, until
    // it is switched off or another step is recorded; the replay takes precedence.
    void emphasizeLastStep(bool on);
    bool lastStepEmphasized() const;
    const QImage& backBuffer() const { return m_backBuffer.image(); }

    // The drawn objects in drawing order: construction lines, edges, section segments, given points, the other
    // section points. Built from the construction whenever it has changed.
    int objectCount() const;
    const SceneObject* object(int i) const;
    // Lines and segments come first in the drawing order.
    int lineCount() const;
    const Line* lineObject(int i) const;

    // Places: the scene's points first, then the crossings of drawn lines. Built when a tool needs them.
    void buildPlaces();
    bool placesValid() const {
        syncObjects();
        return m_placesValid;
    }
    int placeCount() const { return int(m_places.size()); }
    const Crossing& place(int i) const { return *m_places[size_t(i)]; }

    // View
    const Projection& projection() const { return m_projection; }
    Vector2 toScreen(Vector3 p) const { return m_projection.toScreen(p); }
    void resetAxes();
    void centerOrigin();
    void resizeView();
    // Turns the images of two axes by angle (radians) in their plane.
    void rotateAxes(int first, int second, double angle);
    void startRotation(Axis axis, int direction);
    void rotationTick();
    // Turns about a space axis (0, 1, 2: x, y, z) as the rotate buttons do, direction +1 by a positive angle.
    void turnAbout(Axis axis, double angle);
    // The view turned by a drag of the middle button (picture pixels), and redrawn.
    void dragTurn(int dx, int dy);
    void stopRotation();
    void startZoom(int direction);
    void zoomTick();
    void zoomStep(int direction);
    // One tick of a held zoom button (a notch of the wheel): a step and a redraw unless at the limit.
    bool zoomWithinLimit(int direction);
    void stopZoom();
    void panTo(int x, int y);
    int zoomLevel() const { return m_zoomLevel; }
    ViewState viewState() const;
    // Ends an active tool; the caller redraws.
    void setViewState(const ViewState& view);
    // The repeating turn or zoom while a button is held.
    bool isAnimating() const;

    // Tools
    void beginLineTool();
    void beginParallelTool();
    void beginMarkTool(SectionMarker* marker);
    void cancelTool(bool showText);
    void toolClick(int x, int y);
    ToolMode toolMode() const { return m_toolMode; }

    // Preview of a pick: what a click at (x, y) would pick in the current tool state, by the rules the click
    // itself uses (toolClick starts here); nothing without a tool.
    Pick pickAt(int x, int y);
    // Shows a pick (a tool's, or a point entry's from the cube) on the visible picture only, in place of the
    // previous one; Pick{} clears it. A redraw clears it too.
    void showPreview(const Pick& pick);
    const Pick& preview() const { return m_preview; }
    // The picture's tooltip for the shown preview: says when a crossing is of skew lines (only while apparent
    // crossings are shown); empty otherwise.
    QString previewToolTip() const;
    // Off (the default): the preview shows a crossing of skew lines as any other place, with the tools' green
    // marker, so that it does not answer the question before the student has tried. On: a grey circle and the
    // tooltip tell it from a real crossing. The shown preview follows at once.
    void setShowApparentCrossings(bool on);
    bool showApparentCrossings() const { return m_showApparentCrossings; }

private:
    // The drawn objects are a cache of the construction, brought up to date before every use.
    void syncObjects() const;
    // The quick path of syncObjects when the construction only gained lines at the end (a tool's pick): inserts
    // their objects and, if the places are built, their crossings; false when anything else changed.
    bool syncAppendedLines() const;
    void insertCrossingsOf(int line) const;
    Line* line(int i) const;
    void viewChanged();
    void startTimer(void (Scene::*tick)());
    void showText(SituationText text);
    void message(const QString& line);
    void drawMarker(Vector2 at);
    // The markers of what the tool holds (a picked place or line, the current mark), drawn again after a
    // preview was erased from under them.
    void drawToolMarks();
    void drawPick(const Pick& pick);
    // The boxes (picture pixels) that a pick's drawing covers, to erase it by copying them from the back buffer.
    std::vector<QRect> pickBoxes(const Pick& pick) const;
    int pickPlace(Vector2 click) const;
    int pickLine(Vector2 click);
    void drawParallel(int place, int line);
    Vector2& axis(int i);

    Construction* m_construction;
    std::vector<std::pair<Vector3, Vector3>> m_edges;
    mutable unsigned long long m_syncedRevision = 0;
    mutable bool m_objectsBuilt = false;
    mutable std::vector<std::unique_ptr<SceneObject>> m_objects;
    mutable int m_lineCount = 0; // lines and segments at the front of m_objects
    mutable int m_constructionLineCount = 0; // construction lines at the front of m_objects
    mutable std::vector<bool> m_emphasized; // by object: added by the replayed or emphasized step
    std::optional<int> m_replayStep;
    std::optional<int> m_emphasizedStep; // the number of the step whose objects are emphasized
    // Places point into the objects: a new sync drops them.
    mutable std::vector<std::unique_ptr<Crossing>> m_places;
    mutable bool m_placesValid = false;
    // Where the crossings of each construction line's row (the pairs (i, j), j > i, in order) start in
    // m_places, one more for the first row of another line; and where in each such row the partners j that
    // are no construction lines begin. A new line's crossings are inserted there.
    mutable std::vector<int> m_rowStart;
    mutable std::vector<int> m_rowSplit;

    Picture* m_picture;
    Bitmap m_backBuffer;
    QColor m_background{255, 255, 255};
    Projection m_projection;

    std::unique_ptr<QTimer> m_timer;
    Axis m_rotationAxis = Axis::X;
    int m_rotationDirection = 0;
    int m_zoomLevel = 0;
    int m_zoomDirection = 0;

    ToolMode m_toolMode = ToolMode::None;
    int m_pickedPlace = 0;
    int m_pickedLine = 0;
    Pick m_preview;
    bool m_showApparentCrossings = false;
    std::vector<QRect> m_previewBoxes; // on the visible picture
    std::vector<Toggle*> m_toolButtons;
    SectionMarker* m_marker = nullptr;
    TextSink* m_text;
};
