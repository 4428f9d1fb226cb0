// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks whose given points are clicked near vertices, solved with "Urob celý": every one ends with a complete
// section that matches the plane's exact section.
#include "cube_numbering.h"
#include "test_main.h"
#include "metatypes.h"
#include "geometry/projection.h"
#include "section_oracle.h"
#include "watchdog.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <random>

namespace {

// Pixels per cube unit of the sweep's view: a click then lands within 4e-5 of its aim, a point 0.001 from a
// vertex is 17 pixels from the vertex's image, and the edges at a vertex part fast enough for a click on
// one of them to be 14 pixels from the others at that distance.
constexpr double kScale = 20000;

// Distances from a vertex, cube units: on both sides of the snapping distance of section points, through
// the range where tasks stopped short, and up to the distance within which entry makes a given point the
// vertex.
constexpr std::array kDistances{0.001, 0.005, 0.0099, 0.0101, 0.02, 0.035, 0.05, 0.06, 0.08, 0.1, 0.3, 0.49};

// The sanitizer build runs several times slower: it takes a fifth of them.
const int kRandomTasks = underSanitizers() ? 600 : 3000;

// Where a given point is aimed: its edge and its position.
struct Aim {
    int edge;
    Vector3 pos;
};

Vector3 vertexAt(int v) {
    return Vector3{v & 1 ? 10.0 : -10.0, v & 2 ? 10.0 : -10.0, v & 4 ? 10.0 : -10.0};
}

// The point of edge e at distance d from its end (0: first vertex, 1: second).
Aim nearEnd(int e, int end, double d) {
    const Vector3 from = vertexAt(kEdgeVertices[e][end]);
    const Vector3 to = vertexAt(kEdgeVertices[e][1 - end]);
    return {e, from + (to - from) * (d / 20)};
}

Aim along(int e, double f) {
    return nearEnd(e, 0, 20 * f);
}

using AimedTask = std::array<Aim, 3>;

QString aimText(const AimedTask& t) {
    QStringList parts;
    for (const Aim& a : t)
        parts << QStringLiteral("(%1, %2, %3) on edge %4")
                     .arg(a.pos.x, 0, 'g', 9)
                     .arg(a.pos.y, 0, 'g', 9)
                     .arg(a.pos.z, 0, 'g', 9)
                     .arg(a.edge);
    return parts.join(QStringLiteral(", "));
}

// A fresh cube, with the view of the clicks: seen at kScale from a direction in which no edge is
// foreshortened much. Entry reads only the view it is given; the scene's own is left as it is.
struct CloseView {
    CloseView() : fixture(1, 1), view(fixture.scene->view().projection()) {
        view.axisX = Vector2{1.0 * kScale, 0.2 * kScale};
        view.axisY = Vector2{-0.3 * kScale, -0.95 * kScale};
        view.axisZ = Vector2{-0.7 * kScale, 0.55 * kScale};
        view.origin = Vector2{0, 0};
    }
    // A click at the whole pixel nearest to the image of p.
    void clickAt(Vector3 p) {
        const Vector2 s = view.toScreen(p);
        fixture.tutor->entry().placePoint({double(std::lround(s.x)), double(std::lround(s.y))}, view);
    }

    CubeFixture fixture;
    Projection view;
};

// Clicks the three aims; the cube then holds a task, or the clicks did not make one (three on one edge, or
// two at one place).
std::optional<QString> enter(CloseView& v, const AimedTask& task) {
    for (const Aim& a : task)
        v.clickAt(a.pos);
    const Tutor& c = *v.fixture.tutor;
    if (!c.hasThreePoints())
        return std::nullopt;
    // The click landed where it was aimed, or at the vertex beside it.
    for (int i = 0; i < 3; ++i) {
        const SectionPoint& given = v.fixture.construction.sectionPoint(i);
        bool found = false;
        for (const Aim& a : task) {
            const Location where = given.location;
            found = found || (where == Location::edge(a.edge) && distance(given.position, a.pos) < 1e-3) ||
                    (where.isVertex() && hasEdge(edgesAt(where), a.edge) &&
                     distance(given.position, a.pos) < 0.5 + 1e-3);
        }
        if (!found)
            return QStringLiteral("given point %1 was not entered where it was aimed").arg(i);
    }
    return QString();
}

struct Tally {
    int tasks = 0;
    QStringList faults;
};

void solve(const AimedTask& task, Tally& tally) {
    const auto v = std::make_unique<CloseView>();
    const std::optional<QString> entered = enter(*v, task);
    if (!entered)
        return;
    ++tally.tasks;
    QString fault = *entered;
    if (fault.isEmpty())
        fault = solveAndCheck(v->fixture, kStepBound, NearMatch::Outline);
    if (!fault.isEmpty())
        tally.faults << aimText(task) + QStringLiteral(" entered as ") + taskText(*v->fixture.tutor) +
                            QStringLiteral(": ") + fault;
}

// Aims of the sweep: every edge, both ends, every distance.
std::vector<Aim> nearAims() {
    std::vector<Aim> aims;
    for (int e = 0; e < 12; ++e)
        for (int end = 0; end < 2; ++end)
            for (double d : kDistances)
                aims.push_back(nearEnd(e, end, d));
    return aims;
}

// Partners away from the vertices: the edges' midpoints, and the vertices themselves.
std::vector<Aim> farAims() {
    std::vector<Aim> aims;
    for (int e = 0; e < 12; ++e)
        aims.push_back(along(e, 0.5));
    for (int v = 0; v < 8; ++v)
        for (int e = 0; e < 12; ++e)
            if (kEdgeVertices[e][0] == v) {
                aims.push_back(along(e, 0));
                break;
            } else if (kEdgeVertices[e][1] == v) {
                aims.push_back(along(e, 1));
                break;
            }
    return aims;
}
} // namespace

class tst_NearVertex : public QObject {
    Q_OBJECT
  private slots:
    void sweep_data();
    void sweep();
};

void tst_NearVertex::sweep_data() {
    QTest::addColumn<int>("nearPoints");
    QTest::newRow("one near a vertex") << 1;
    QTest::newRow("two near vertices") << 2;
    QTest::newRow("three near vertices") << 3;
    QTest::newRow("random") << 0;
}

void tst_NearVertex::sweep() {
    QFETCH(int, nearPoints);
    Watchdog watchdog(kHangLimit);
    watchdog.progress(QTest::currentDataTag());
    const std::vector<Aim> near = nearAims();
    const std::vector<Aim> far = farAims();
    const int distances = int(kDistances.size());
    std::vector<AimedTask> tasks;
    switch (nearPoints) {
    case 1:
        for (const Aim& a : near)
            for (size_t i = 0; i < far.size(); ++i)
                for (size_t j = i + 1; j < far.size(); ++j)
                    if ((i + j + tasks.size()) % 9 ==
                        0) // a ninth of the partner pairs, a different one each time
                        tasks.push_back({a, far[i], far[j]});
        break;
    case 2:
        // Two ends of edges at any distances, the third point anywhere away from vertices.
        for (size_t a = 0; a < near.size(); ++a)
            for (size_t b = a + 1; b < near.size(); ++b)
                for (int e = 0; e < 12; ++e)
                    if ((a + b + e) % 43 == 0)
                        tasks.push_back({near[a], near[b], along(e, 0.5)});
        break;
    case 3:
        for (size_t a = 0; a < near.size(); a += distances)
            for (size_t b = a + distances; b < near.size(); b += distances)
                for (size_t c = b + distances; c < near.size(); c += distances)
                    for (int d = (a + b + c) % 5; d < distances; d += 5)
                        tasks.push_back(
                            {near[a + d], near[b + (d + 3) % distances], near[c + (d + 7) % distances]});
        break;
    default: {
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> edge(0, 11), end(0, 1), nearOrNot(0, 2);
        std::uniform_real_distribution<double> logDistance(std::log(0.001), std::log(0.5)),
            fraction(0.0, 1.0);
        for (int i = 0; i < kRandomTasks; ++i) {
            AimedTask t;
            for (Aim& a : t)
                a = nearOrNot(rng) ? nearEnd(edge(rng), end(rng), std::exp(logDistance(rng)))
                                   : along(edge(rng), fraction(rng));
            tasks.push_back(t);
        }
    }
    }

    Tally tally;
    for (const AimedTask& t : tasks)
        solve(t, tally);
    qInfo("%d tasks, %d faults", tally.tasks, int(tally.faults.size()));
    for (int i = 0; i < int(tally.faults.size()); ++i)
        qInfo("  %s", qPrintable(tally.faults[i]));
    QVERIFY2(tally.faults.isEmpty(), qPrintable(tally.faults.value(0)));
    // Most of the aimed triples make tasks: only three on one edge, or two at one vertex, do not.
    QVERIFY(tally.tasks > int(tasks.size()) / 2);
}

TOVMAR_TEST_MAIN(tst_NearVertex)
#include "tst_near_vertex.moc"
