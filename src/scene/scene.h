// SPDX-License-Identifier: GPL-3.0-or-later
// The scene: the facade over its parts, which the window and the tests use. It draws a construction (and the
// solid's edges) double-buffered into the picture through the renderer, and hands the view, the places and
// the tools their work.
#pragma once

#include "geometry/axis.h"
#include "geometry/projection.h"
#include "platform/bitmap.h"
#include "scene/drawn_objects.h"
#include "tutor/pick.h"
#include "scene/places.h"
#include "scene/renderer.h"
#include "scene/school_drawing.h"
#include "scene/tools.h"
#include "scene/view.h"
#include "scene/view_state.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Canvas;
class Construction;
class Crossing;
class Line;
class Picture;
class SectionMarker;
class TextSink;
class Toggle;

class Scene {
  public:
    using ToolMode = Tools::Mode;

    // picture: where the scene draws; toolButtons: line, parallel, mark; text: the instruction window, may be
    // null; construction: what is drawn and what the tools add to. None of them is owned.
    Scene(Picture* picture, std::vector<Toggle*> toolButtons, TextSink* text, Construction* construction);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The solid's edges, drawn after the construction lines and before the section segments.
    void setEdges(std::vector<std::pair<Vector3, Vector3>> edges);
    int edgeCount() const { return m_cache.objects.edgeCount(); }
    // The solid's longest edge, the measure of the tools' tolerances; the cube's edge before any is set.
    double solidSize() const { return m_solidSize; }
    const Construction& construction() const { return *m_construction; }

    // Drawing
    void redraw();
    // The construction as shown (the replay's step included, no tool markers) on its white background, in
    // picture pixels from (0, 0) to (maxX, maxY): the screen's back buffer, an export or a printed page.
    void paint(Canvas& canvas) const;
    void setReplayStep(std::optional<int> step);
    std::optional<int> replayStep() const { return m_cache.objects.replayStep(); }
    // What the last recorded step added (the latest "Poraď") drawn emphasized over the whole construction,
    // until it is switched off or another step is recorded; the replay takes precedence.
    void emphasizeLastStep(bool on);
    bool lastStepEmphasized() const;
    const QImage& backBuffer() const { return m_backBuffer.image(); }
    const Renderer& renderer() const { return m_renderer; }
    // The visible picture, for the tools' marks.
    Canvas& pictureCanvas();

    // The drawn objects as of the construction now: lines and segments first, then points.
    int objectCount() const;
    int lineCount() const;
    const DrawnLine& drawnLine(int i) const;
    const Line* lineObject(int i) const { return drawnLine(i).line.get(); }
    int pointCount() const;
    const DrawnPoint& drawnPoint(int i) const;

    // Places: the scene's points first, then the crossings of drawn lines. Built when a tool needs them.
    void buildPlaces();
    bool placesValid() const;
    const Places& places() const { return m_cache.places; }
    int placeCount() const { return m_cache.places.count(); }
    const Crossing& place(int i) const { return m_cache.places.at(i); }

    // View
    View& view() { return m_view; }
    const View& view() const { return m_view; }
    const Projection& projection() const { return m_view.projection(); }
    Vector2 toScreen(Vector3 p) const { return m_view.toScreen(p); }
    void resetAxes() { m_view.resetAxes(); }
    // The construction's solid or the view kind has changed: the default view is fitted to it, and the view
    // reset to it (centred).
    void fitViewToSolid();
    // The view scaled and shifted so that the solid, every point of the construction and the points its lines
    // were drawn through fill the picture but for a margin (pixels) on every side; the zoom level stays.
    void frameConstruction(double margin);
    // What frameConstruction() fits into the picture: the solid's vertices, the section points and the points
    // the construction lines were drawn through.
    std::vector<Vector3> framedPoints() const;
    // The names' letters, picture pixels: larger where the picture is printed small.
    void setNameSize(int pixels) { m_style.nameSize = pixels; }
    // Which default view NORM and the fit give; the turned one until set. The caller fits and redraws.
    void setViewKind(ViewKind kind) { m_viewKind = kind; }
    ViewKind viewKind() const { return m_viewKind; }
    void centerOrigin() { m_view.centerOrigin(); }
    void resizeView();
    void rotateAxes(int first, int second, double angle) { m_view.rotateAxes(first, second, angle); }
    void startRotation(Axis axis, int direction) { m_view.startRotation(axis, direction); }
    void rotationTick() { m_view.rotationTick(); }
    void turnAbout(Axis axis, double angle) { m_view.turnAbout(axis, angle); }
    void dragTurn(int dx, int dy) { m_view.dragTurn(dx, dy); }
    void stopRotation() { m_view.stopRotation(); }
    void startZoom(int direction) { m_view.startZoom(direction); }
    void zoomTick() { m_view.zoomTick(); }
    void zoomStep(int direction) { m_view.zoomStep(direction); }
    bool zoomWithinLimit(int direction) { return m_view.zoomWithinLimit(direction); }
    void stopZoom() { m_view.stopZoom(); }
    void panTo(int x, int y) { m_view.panTo(x, y); }
    int zoomLevel() const { return m_view.zoomLevel(); }
    ViewState viewState() const { return m_view.viewState(); }
    // Ends an active tool; the caller redraws.
    void setViewState(const ViewState& view) { m_view.setViewState(view); }
    bool isAnimating() const { return m_view.isAnimating(); }

    // Tools
    void beginLineTool() { m_tools.beginLineTool(); }
    void beginParallelTool() { m_tools.beginParallelTool(); }
    void beginMarkTool(SectionMarker* marker) { m_tools.beginMarkTool(marker); }
    void cancelTool(bool showText) { m_tools.cancel(showText); }
    std::optional<UserStep> toolClick(int x, int y) { return m_tools.click(x, y); }
    ToolMode toolMode() const { return m_tools.mode(); }

    // Preview of a pick: what a click at (x, y) would pick in the current tool state, by the rules the click
    // itself uses; nothing without a tool.
    Pick pickAt(int x, int y) { return m_tools.pickAt(x, y); }
    // Shows a pick (a tool's, or a point entry's from the cube) on the visible picture only, in place of the
    // previous one; Pick{} clears it. A redraw clears it too.
    void showPreview(const Pick& pick) { m_tools.showPreview(pick); }
    const Pick& preview() const { return m_tools.preview(); }
    // The picture's tooltip for the shown preview: says when a crossing is of skew lines (only while apparent
    // crossings are shown); empty otherwise.
    QString previewToolTip() const { return m_tools.previewToolTip(); }
    // Off (the default): the preview shows a crossing of skew lines as any other place, with the tools' green
    // marker, so that it does not answer the question before the student has tried. On: a grey circle and the
    // tooltip tell it from a real crossing. The shown preview follows at once.
    void setShowApparentCrossings(bool on) { m_tools.setShowApparentCrossings(on); }
    // The school's drawing (names, dashed hidden lines, the section filled); the caller redraws.
    void setDrawingOptions(const DrawingOptions& options) { m_drawingOptions = options; }
    const DrawingOptions& drawingOptions() const { return m_drawingOptions; }
    // What the school's drawing adds to the picture now, its names measured in the canvas's font.
    Annotations annotations(Canvas& canvas) const;
    // Asked at each drawing whether the section is complete, so that the school's drawing fills it.
    void setSectionCompleteQuery(std::function<bool()> query) { m_sectionComplete = std::move(query); }
    bool showApparentCrossings() const { return m_tools.showApparentCrossings(); }

  private:
    // The drawn objects and the places are a cache of the construction, which changes behind the scene's back
    // (the cube, undo, opening a file, a test): every reader, const ones too, brings it up to date first.
    struct Cache {
        DrawnObjects objects;
        Places places;
    };
    const Cache& upToDate() const;
    void viewChanged();

    Construction* m_construction;
    Picture* m_picture;
    Bitmap m_backBuffer;
    Style m_style = kStyle; // before the renderer, which keeps a reference to it
    Renderer m_renderer{m_style};
    double m_solidSize = 20;
    ViewKind m_viewKind = ViewKind::Turned;
    // Plain until the window asks for the school's drawing: the scene's own tests compare plain pictures.
    DrawingOptions m_drawingOptions{false, false, false};
    std::function<bool()> m_sectionComplete;
    mutable Cache m_cache;
    View m_view;
    Tools m_tools;
};
