// SPDX-License-Identifier: GPL-3.0-or-later
// The scene: draws a construction (and the solid's edges) double-buffered into the picture through the
// renderer, keeps the drawn objects and the places as a cache of the construction, and owns the view and the
// tools, which the window, the modes and the tests reach directly.
#pragma once

#include "geometry/axis.h"
#include "geometry/projection.h"
#include "platform/bitmap.h"
#include "scene/drawn_objects.h"
#include "tutor/pick.h"
#include "scene/places.h"
#include "scene/points_in_view.h"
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
    // The solid's longest edge, the measure of the tools' tolerances; the cube's edge before any is set.
    double solidSize() const { return m_solidSize; }

    // Drawing
    void redraw();
    // The construction as shown (the replay's step included, no tool markers) on its white background, in
    // picture pixels from (0, 0) to (maxX, maxY): the screen's back buffer, an export or a printed page.
    void paint(Canvas& canvas) const;
    void setReplayStep(std::optional<int> step);
    // Drawn emphasized over the whole construction until switched off (the replay takes precedence): what
    // the last recorded step added (the latest "Poraď"), until another step is recorded, and the edges of a
    // face that "Nápoveda" points to.
    struct Emphasis {
        bool lastStep = false;
        std::vector<int> edges;
    };
    void emphasize(Emphasis emphasis);
    bool lastStepEmphasized() const;
    // A point that the steps found outside the picture makes the view zoom out until every point they found
    // shows with its name (beyond the zoom's limit the view is framed round the construction). The names of
    // the points that were outside: none when the view stayed as it was.
    QStringList zoomOutToShow(StepRange steps);
    const QImage& backBuffer() const { return m_backBuffer.image(); }
    const Renderer& renderer() const { return m_renderer; }
    // The visible picture, for the tools' marks.
    Canvas& pictureCanvas();
    // The names' letters, picture pixels: larger where the picture is printed small.
    void setNameSize(int pixels) { m_style.nameSize = pixels; }
    // The school's drawing (names, dashed hidden lines, the section filled); the caller redraws.
    void setDrawingOptions(const DrawingOptions& options) { m_drawingOptions = options; }
    const DrawingOptions& drawingOptions() const { return m_drawingOptions; }
    // What the school's drawing adds to the picture now, its names measured in the canvas's font.
    Annotations annotations(Canvas& canvas) const;
    // Asked at each drawing whether the section is complete, so that the school's drawing fills it.
    void setSectionCompleteQuery(std::function<bool()> query) { m_sectionComplete = std::move(query); }

    // The drawn objects as of the construction now: lines and segments first, then points; the solid's edges.
    const DrawnObjects& objects() const { return upToDate().objects; }
    // Places: the scene's points first, then the crossings of drawn lines, as of the construction now. Built
    // when a tool needs them.
    void buildPlaces();
    const Places& places() const { return upToDate().places; }

    // The view: turned, zoomed and shifted by the window and the modes; every change of it ends an active
    // tool.
    View& view() { return m_view; }
    const View& view() const { return m_view; }
    // The construction's solid or the view kind has changed: the default view is fitted to it, and the view
    // reset to it (centred).
    void fitViewToSolid();
    // The view scaled and shifted so that the solid, every point of the construction and the points its lines
    // were drawn through fill the picture but for a margin (pixels) on every side; the zoom level stays.
    void frameConstruction(double margin);
    // Which default view NORM and the fit give; the turned one until set. The caller fits and redraws.
    void setViewKind(ViewKind kind) { m_viewKind = kind; }
    ViewKind viewKind() const { return m_viewKind; }
    // The picture has another size: the view keeps the solid's share of it.
    void resizeView();

    // The tools (line, parallel, marking) over clicks, and the preview of what a click would pick.
    Tools& tools() { return m_tools; }
    const Tools& tools() const { return m_tools; }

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

// What a scene frames (Scene::frameConstruction): the solid's vertices, the section points and the points the
// construction lines were drawn through.
std::vector<Vector3> framedPoints(const Construction& construction);
