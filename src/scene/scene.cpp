// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's facade: keeps the drawn objects and the places up to date with the construction and draws
// double-buffered.
#include "scene/scene.h"

#include <algorithm>

#include "construction/construction.h"
#include "geometry/framing.h"
#include "platform/picture.h"
#include "scene/points_in_view.h"

namespace {
// The program's solids fill the picture about as its cube does (the cube's scale is exactly 1); a solid of no
// school kind, as the tests build, keeps the cube's scale.
double defaultScaleFor(const Solid& solid) {
    static const double cubeRadius = Solid::make(SolidShape{}).radius();
    return solid.shape() ? cubeRadius / solid.radius() : 1;
}
} // namespace

Scene::Scene(Picture* picture, std::vector<Toggle*> toolButtons, TextSink* text, Construction* construction)
    : m_construction(construction), m_picture(picture),
      m_view([this] { viewChanged(); }, [this] { redraw(); }),
      m_tools(*this, std::move(toolButtons), text, construction) {
    m_view.resize(picture->clientWidth(), picture->clientHeight());
    m_backBuffer.setSize(picture->clientWidth(), picture->clientHeight(), picture->devicePixelRatio());
    fitViewToSolid();
    redraw();
}

void Scene::fitViewToSolid() {
    const Solid& solid = m_construction->solid();
    m_view.setDefaultAxes(defaultAxes(m_viewKind, solid, defaultScaleFor(solid)));
    m_view.centerOrigin();
    m_view.resetAxes();
}

std::vector<Vector3> framedPoints(const Construction& c) {
    std::vector<Vector3> points = c.solid().vertices();
    for (int i = 0; i < c.sectionPointCount(); ++i)
        points.push_back(c.sectionPoint(i).position);
    points.insert(points.end(), c.auxiliaryPoints().begin(), c.auxiliaryPoints().end());
    for (const ConstructionLine& line : c.lines()) {
        points.push_back(line.a);
        points.push_back(line.b);
    }
    return points;
}

void Scene::frameConstruction(double margin) {
    const Projection view = framed(m_view.projection(), framedPoints(*m_construction), margin);
    const Vector2 centre{double(view.maxX / 2), double(view.maxY / 2)};
    m_view.setViewState({view.axisX, view.axisY, view.axisZ, view.origin - centre, m_view.zoomLevel()});
}

Scene::~Scene() {
    m_tools.cancel(false);
    m_cache.places.clear();
}

// Every change of the view makes the places stale and ends an active tool.
void Scene::viewChanged() {
    m_cache.places.invalidate();
    m_tools.cancel(true);
}

void Scene::setEdges(std::vector<std::pair<Vector3, Vector3>> edges) {
    m_solidSize = 0;
    for (const auto& [a, b] : edges)
        m_solidSize = std::max(m_solidSize, distance(a, b));
    m_cache.objects.setEdges(std::move(edges));
}

// Rebuilt when the construction has changed; a construction that only gained lines at the end (a tool's pick)
// gets them inserted, with their crossings if the places are built.
const Scene::Cache& Scene::upToDate() const {
    DrawnObjects& objects = m_cache.objects;
    const Construction& c = *m_construction;
    if (objects.upToDate(c))
        return m_cache;
    if (objects.onlyLinesAppended(c)) {
        for (int i = objects.constructionLineCount(); i < int(c.lines().size()); ++i) {
            objects.appendConstructionLine(c.lines()[size_t(i)]);
            if (m_cache.places.valid())
                m_cache.places.insertCrossingsOf(i, objects, m_view.projection());
        }
        objects.markSynced(c);
        return m_cache;
    }
    m_cache.places.clear(); // they point into the old objects
    objects.rebuild(c);
    return m_cache;
}

void Scene::setReplayStep(std::optional<int> step) {
    m_cache.objects.setReplayStep(step, *m_construction);
}

void Scene::emphasize(Emphasis emphasis) {
    m_cache.objects.emphasizeLastStep(emphasis.lastStep, *m_construction);
    m_cache.objects.emphasizeEdges(std::move(emphasis.edges));
}

QStringList Scene::zoomOutToShow(StepRange steps) {
    // A point outside the picture is shown with its mark and its name clear of the edge.
    const double margin = m_style.nameSize + 2 * m_style.nameGap + m_style.givenPoint.radius;
    const QStringList away = stepPointsOutside(*m_construction, steps, m_view.projection(), 0);
    if (away.isEmpty())
        return {};
    while (!stepPointsOutside(*m_construction, steps, m_view.projection(), margin).isEmpty() &&
           m_view.zoomWithinLimit(-1)) {
    }
    // Farther than the zoom reaches: the view framed round the solid and every point found.
    if (!stepPointsOutside(*m_construction, steps, m_view.projection(), margin).isEmpty()) {
        std::vector<Vector3> shown = m_construction->solid().vertices();
        for (const SectionPoint& p : m_construction->sectionPoints())
            shown.push_back(p.position);
        shown.insert(shown.end(), m_construction->auxiliaryPoints().begin(),
                     m_construction->auxiliaryPoints().end());
        // A pixel inside the margin, which the images would otherwise meet only to rounding.
        const Projection view = framed(m_view.projection(), shown, margin + 1);
        const Vector2 centre{double(view.maxX / 2), double(view.maxY / 2)};
        m_view.setViewState({view.axisX, view.axisY, view.axisZ, view.origin - centre, m_view.zoomLevel()});
        redraw();
    }
    return away;
}

bool Scene::lastStepEmphasized() const {
    return m_cache.objects.lastStepEmphasized(*m_construction);
}

Canvas& Scene::pictureCanvas() {
    return m_picture->canvas();
}

void Scene::buildPlaces() {
    upToDate();
    m_cache.places.build(m_cache.objects, m_view.projection());
}

void Scene::resizeView() {
    m_cache.places.invalidate();
    m_picture->adoptSize();
    m_view.resize(m_picture->clientWidth(), m_picture->clientHeight());
    m_backBuffer.setSize(m_picture->clientWidth(), m_picture->clientHeight(), m_picture->devicePixelRatio());
    m_tools.cancel(true);
    redraw();
}

void Scene::redraw() {
    paint(m_backBuffer.canvas());
    m_picture->canvas().draw(0, 0, m_backBuffer.image());
    m_tools.previewCovered(); // the copy covered it
}

void Scene::paint(Canvas& canvas) const {
    const DrawnObjects& objects = upToDate().objects;
    if (m_drawingOptions == DrawingOptions{false, false, false}) {
        m_renderer.drawScene(canvas, objects, m_view.projection());
        return;
    }
    const Annotations school = annotations(canvas);
    m_renderer.drawScene(canvas, objects, m_view.projection(), &school);
}

Annotations Scene::annotations(Canvas& canvas) const {
    canvas.setFontPixelSize(m_renderer.style().nameSize);
    return annotate(
        *m_construction, upToDate().objects, m_view.projection(), m_drawingOptions,
        m_sectionComplete && m_sectionComplete(),
        [&canvas](const QString& text) { return canvas.textBox(text); }, m_renderer.style().nameGap,
        m_renderer.style().givenPoint.radius + m_renderer.style().givenPoint.width);
}
