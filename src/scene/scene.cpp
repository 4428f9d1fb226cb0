// The scene's drawn objects, built from the construction in drawing order, its places and double-buffered
// drawing.
#include "scene/scene.h"

#include "construction/construction.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/point.h"
#include "platform/picture.h"
#include "platform/toggle.h"

#include <QTimer>
#include <algorithm>

namespace {
const QColor kEmphasis(255, 140, 0); // orange: apart from the black, red, blue and green already drawn
} // namespace

Scene::Scene(Picture* picture, std::vector<Toggle*> toolButtons, TextSink* text, Construction* construction)
    : m_construction(construction), m_picture(picture), m_toolButtons(std::move(toolButtons)), m_text(text) {
    m_projection.maxX = picture->clientWidth() - 1;
    m_projection.maxY = picture->clientHeight() - 1;
    m_backBuffer.setSize(m_projection.maxX + 1, m_projection.maxY + 1, picture->devicePixelRatio());
    centerOrigin();
    resetAxes();
    redraw();
}

Scene::~Scene() {
    cancelTool(false);
    m_places.clear();
    m_objects.clear();
}

void Scene::setEdges(std::vector<std::pair<Vector3, Vector3>> edges) {
    m_edges = std::move(edges);
    m_objectsBuilt = false;
}

// The drawn objects are a view of the construction: rebuilt when it has changed, in the order in which they
// overlap (lines under segments under points).
void Scene::syncObjects() const {
    if (m_objectsBuilt && m_syncedRevision == m_construction->revision())
        return;
    if (m_objectsBuilt && syncAppendedLines()) {
        m_syncedRevision = m_construction->revision();
        return;
    }
    m_places.clear(); // they point into the old objects
    m_placesValid = false;
    m_objects.clear();
    m_emphasized.clear();
    const Construction& c = *m_construction;
    // What is shown: everything, or in a replay the totals after the step, and those before it.
    struct Totals {
        int lines, points, segments;
    };
    Totals shown{int(c.lines().size()), c.sectionPointCount(), int(c.sectionSegments().size())};
    Totals before = shown;
    auto after = [&c](int step) {
        if (step == 0)
            return Totals{0, c.givenCount(), 0};
        const ConstructionStep& s = c.steps()[size_t(step - 1)];
        return Totals{s.lineCount, s.sectionPointCount, s.segmentCount};
    };
    if (m_replayStep) {
        shown = after(*m_replayStep);
        before = *m_replayStep > 0 ? after(*m_replayStep - 1) : shown;
    } else if (lastStepEmphasized()) {
        before = after(*m_emphasizedStep - 1); // the whole construction, its last step emphasized
    }
    auto add = [this](std::unique_ptr<SceneObject> object, bool emphasized) {
        m_objects.push_back(std::move(object));
        m_emphasized.push_back(emphasized);
    };
    for (int i = 0; i < shown.lines; ++i) {
        const ConstructionLine& line = c.lines()[size_t(i)];
        add(std::make_unique<Line>(line.a, line.b), i >= before.lines);
    }
    for (const auto& [a, b] : m_edges)
        add(std::make_unique<Segment>(a, b, Segment::Kind::Edge), false);
    for (int i = 0; i < shown.segments; ++i) {
        const SectionSegment& s = c.sectionSegments()[size_t(i)];
        add(std::make_unique<Segment>(s.a, s.b, Segment::Kind::Section), i >= before.segments);
    }
    m_lineCount = int(m_objects.size());
    m_constructionLineCount = shown.lines;
    for (int i = 0; i < shown.points; ++i)
        add(std::make_unique<Point>(c.sectionPoint(i).position,
                                    i < c.givenCount() ? Point::Kind::Given : Point::Kind::Section),
            i >= before.points);
    m_syncedRevision = c.revision();
    m_objectsBuilt = true;
}

bool Scene::syncAppendedLines() const {
    const Construction& c = *m_construction;
    if (m_replayStep || lastStepEmphasized() ||
        std::find(m_emphasized.begin(), m_emphasized.end(), true) != m_emphasized.end())
        return false;
    const int drawnLines = m_constructionLineCount;
    const int edges = int(m_edges.size());
    const int segments = m_lineCount - drawnLines - edges;
    if (int(c.lines().size()) < drawnLines || int(c.sectionSegments().size()) != segments ||
        c.sectionPointCount() != int(m_objects.size()) - m_lineCount)
        return false;
    auto sameEnds = [this](int object, Vector3 a, Vector3 b) {
        const auto& line = static_cast<const Line&>(*m_objects[size_t(object)]);
        return line.a() == a && line.b() == b;
    };
    for (int i = 0; i < drawnLines; ++i)
        if (!sameEnds(i, c.lines()[size_t(i)].a, c.lines()[size_t(i)].b))
            return false;
    for (int i = 0; i < segments; ++i)
        if (!sameEnds(drawnLines + edges + i, c.sectionSegments()[size_t(i)].a, c.sectionSegments()[size_t(i)].b))
            return false;
    for (int i = 0; i < c.sectionPointCount(); ++i) {
        const auto& point = static_cast<const Point&>(*m_objects[size_t(m_lineCount + i)]);
        const Point::Kind kind = i < c.givenCount() ? Point::Kind::Given : Point::Kind::Section;
        if (point.position() != c.sectionPoint(i).position || point.kind() != kind)
            return false;
    }
    // A new construction line goes after the old ones, before the edges.
    for (int i = drawnLines; i < int(c.lines().size()); ++i) {
        const ConstructionLine& line = c.lines()[size_t(i)];
        m_objects.insert(m_objects.begin() + i, std::make_unique<Line>(line.a, line.b));
        m_emphasized.insert(m_emphasized.begin() + i, false);
        ++m_lineCount;
        ++m_constructionLineCount;
        if (m_placesValid)
            insertCrossingsOf(i);
    }
    return true;
}

// Line k has just been inserted as the last construction line: its crossings go where a full build of the
// places would have put them, so that the order (and which of two equally near places a click takes) is the same.
void Scene::insertCrossingsOf(int k) const {
    std::vector<LinePiece> pieces;
    pieces.reserve(size_t(m_lineCount));
    for (int i = 0; i < m_lineCount; ++i) {
        auto& line = static_cast<Line&>(*m_objects[size_t(i)]);
        line.project(m_projection);
        pieces.emplace_back(line);
    }
    auto lineAt = [this](int i) { return static_cast<Line*>(m_objects[size_t(i)].get()); };
    const LinePiece& added = pieces[size_t(k)];
    std::vector<std::unique_ptr<Crossing>> places;
    places.reserve(m_places.size() + size_t(m_lineCount));
    size_t from = 0;
    auto keepUpTo = [&](int end) {
        for (; from < size_t(end); ++from)
            places.push_back(std::move(m_places[from]));
    };
    std::vector<int> rowStart, rowSplit;
    rowStart.reserve(size_t(k) + 2);
    rowSplit.reserve(size_t(k) + 1);
    keepUpTo(m_rowStart[0]); // the points
    for (int i = 0; i < k; ++i) {
        rowStart.push_back(int(places.size()));
        keepUpTo(m_rowSplit[size_t(i)]);
        Vector2 screen;
        if (crossPieces(pieces[size_t(i)], added, screen))
            places.push_back(std::make_unique<Crossing>(lineAt(i), lineAt(k), screen));
        rowSplit.push_back(int(places.size()));
        keepUpTo(m_rowStart[size_t(i) + 1]);
    }
    // The new line's own row: its partners are all edges and segments.
    rowStart.push_back(int(places.size()));
    rowSplit.push_back(int(places.size()));
    for (int j = k + 1; j < m_lineCount; ++j) {
        Vector2 screen;
        if (crossPieces(added, pieces[size_t(j)], screen))
            places.push_back(std::make_unique<Crossing>(lineAt(k), lineAt(j), screen));
    }
    rowStart.push_back(int(places.size()));
    keepUpTo(int(m_places.size()));
    m_places = std::move(places);
    m_rowStart = std::move(rowStart);
    m_rowSplit = std::move(rowSplit);
}

void Scene::setReplayStep(std::optional<int> step) {
    if (step)
        step = std::clamp(*step, 0, int(m_construction->steps().size()));
    m_replayStep = step;
    m_objectsBuilt = false;
}

void Scene::emphasizeLastStep(bool on) {
    const int steps = int(m_construction->steps().size());
    const std::optional<int> step = on && steps > 0 ? std::optional(steps) : std::nullopt;
    if (step == m_emphasizedStep)
        return;
    m_emphasizedStep = step;
    m_objectsBuilt = false;
}

bool Scene::lastStepEmphasized() const {
    return m_emphasizedStep && *m_emphasizedStep == int(m_construction->steps().size());
}

int Scene::objectCount() const {
    syncObjects();
    return int(m_objects.size());
}

const SceneObject* Scene::object(int i) const {
    syncObjects();
    return m_objects[size_t(i)].get();
}

int Scene::lineCount() const {
    syncObjects();
    return m_lineCount;
}

const Line* Scene::lineObject(int i) const { return line(i); }

Line* Scene::line(int i) const {
    syncObjects();
    return static_cast<Line*>(m_objects[size_t(i)].get());
}

void Scene::buildPlaces() {
    syncObjects();
    if (m_placesValid)
        return;
    m_places.clear();
    for (size_t i = size_t(m_lineCount); i < m_objects.size(); ++i)
        m_places.push_back(std::make_unique<PointCrossing>(static_cast<Point&>(*m_objects[i]), m_projection));
    // Each line is projected once here rather than once for every pair it belongs to, and a place is made
    // only for a pair whose pieces cross.
    std::vector<LinePiece> pieces;
    pieces.reserve(size_t(m_lineCount));
    for (int i = 0; i < m_lineCount; ++i) {
        Line& piece = *line(i);
        piece.project(m_projection);
        pieces.emplace_back(piece);
    }
    const int rows = m_constructionLineCount;
    m_rowStart.clear();
    m_rowSplit.clear();
    for (int i = 0; i < m_lineCount; ++i) {
        if (i <= rows)
            m_rowStart.push_back(int(m_places.size()));
        for (int j = i + 1; j < m_lineCount; ++j) {
            if (j == rows)
                m_rowSplit.push_back(int(m_places.size()));
            Vector2 screen;
            if (crossPieces(pieces[size_t(i)], pieces[size_t(j)], screen))
                m_places.push_back(std::make_unique<Crossing>(line(i), line(j), screen));
        }
    }
    // Without edges and segments every row ends at its split.
    if (int(m_rowStart.size()) == rows)
        m_rowStart.push_back(int(m_places.size()));
    for (int i = int(m_rowSplit.size()); i < rows; ++i)
        m_rowSplit.push_back(m_rowStart[size_t(i) + 1]);
    m_placesValid = true;
}

void Scene::redraw() {
    paint(m_backBuffer.canvas());
    m_picture->canvas().draw(0, 0, m_backBuffer.image());
    m_preview = {}; // the copy covered it
    m_previewBoxes.clear();
}

// Projecting again with the same view only renews the objects' cached images, so a const scene may do it.
void Scene::paint(Canvas& canvas) const {
    syncObjects();
    canvas.setBrushSolid(m_background);
    canvas.setPenColor(m_background);
    canvas.rectangle(0, 0, m_projection.maxX + 1, m_projection.maxY + 1);
    for (size_t i = 0; i < m_objects.size(); ++i) {
        m_objects[i]->project(m_projection);
        if (m_emphasized[i])
            m_objects[i]->drawEmphasized(canvas, kEmphasis);
        else
            m_objects[i]->draw(canvas);
    }
}
