// Tasks whose given points are clicked near vertices, solved with "Urob celý": every one ends with a complete
// section that matches the plane's exact section.
#include "section_oracle.h"
#include "watchdog.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <random>

namespace {
constexpr std::chrono::seconds kHangLimit{120};
constexpr int kStepBound = 30; // far more than any section needs: 7 points and 7 sides

// Pixels per cube unit of the sweep's view: a click then lands within 4e-5 of its aim, a point 0.001 from a
// vertex is 17 pixels from the vertex's image, and the edges at a vertex part fast enough for a click on
// one of them to be 14 pixels from the others at that distance.
constexpr double kScale = 20000;

// Distances from a vertex, cube units: on both sides of the snapping distance of section points, through
// the range where tasks stopped short, and up to the distance within which entry makes a given point the
// vertex.
constexpr std::array kDistances{0.001, 0.005, 0.0099, 0.0101, 0.02, 0.035, 0.05, 0.06, 0.08, 0.1, 0.3, 0.49};

constexpr int kRandomTasks = 3000;

// Where a given point is aimed: its edge and its position.
struct TAim {
    int Edge;
    T3DVektor Pos;
};

T3DVektor Vertex(int v) {
    return Vektor3(v & 1 ? 10 : -10, v & 2 ? 10 : -10, v & 4 ? 10 : -10);
}

// The point of edge e at distance d from its end (0: first vertex, 1: second).
TAim NearEnd(int e, int end, double d) {
    const T3DVektor from = Vertex(EdgeVertices[e][end]);
    const T3DVektor to = Vertex(EdgeVertices[e][1 - end]);
    return {e, Add3(from, Scale3(Sub3(to, from), d / 20))};
}

TAim Along(int e, double f) {
    return NearEnd(e, 0, 20 * f);
}

using TTask = std::array<TAim, 3>;

QString AimText(const TTask& t) {
    QStringList parts;
    for (const TAim& a : t)
        parts << QStringLiteral("(%1, %2, %3) on edge %4")
                     .arg(a.Pos.x, 0, 'g', 9)
                     .arg(a.Pos.y, 0, 'g', 9)
                     .arg(a.Pos.z, 0, 'g', 9)
                     .arg(a.Edge);
    return parts.join(QStringLiteral(", "));
}

// A fresh cube seen at kScale from a direction in which no edge is foreshortened much.
std::unique_ptr<TCubeFixture> CloseView() {
    auto f = std::make_unique<TCubeFixture>(1, 1);
    f->Scene->AxisX = Vektor2(1.0 * kScale, 0.2 * kScale);
    f->Scene->AxisY = Vektor2(-0.3 * kScale, -0.95 * kScale);
    f->Scene->AxisZ = Vektor2(-0.7 * kScale, 0.55 * kScale);
    f->Scene->Origin = Vektor2(0, 0);
    return f;
}

// Clicks the three aims; the cube then holds a task, or the clicks did not make one (three on one edge, or
// two at one place).
std::optional<QString> Enter(TCubeFixture& f, const TTask& task) {
    for (const TAim& a : task)
        f.ClickAt(a.Pos);
    const TKocka& c = *f.Cube;
    if (!c.HasThreePoints())
        return std::nullopt;
    // The click landed where it was aimed, or at the vertex beside it.
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        for (const TAim& a : task) {
            const int code = c.SectionEdge[i];
            found = found || (code == a.Edge && Dist3(c.SectionPos[i], a.Pos) < 1e-3) ||
                    (code < 0 && HasEdge(VertexEdges[-1 - code], a.Edge) &&
                     Dist3(c.SectionPos[i], a.Pos) < 0.5 + 1e-3);
        }
        if (!found)
            return QStringLiteral("given point %1 was not entered where it was aimed").arg(i);
    }
    return QString();
}

struct TTally {
    int Tasks = 0;
    QStringList Faults;
};

void Solve(const TTask& task, TTally& tally) {
    const auto f = CloseView();
    const std::optional<QString> entered = Enter(*f, task);
    if (!entered)
        return;
    ++tally.Tasks;
    QString fault = *entered;
    if (fault.isEmpty())
        fault = SolveAndCheck(*f, kStepBound, TNearMatch::Outline);
    if (!fault.isEmpty())
        tally.Faults << AimText(task) + QStringLiteral(" entered as ") + TaskText(*f->Cube) +
                            QStringLiteral(": ") + fault;
}

// Aims of the sweep: every edge, both ends, every distance.
std::vector<TAim> NearAims() {
    std::vector<TAim> aims;
    for (int e = 0; e < 12; ++e)
        for (int end = 0; end < 2; ++end)
            for (double d : kDistances)
                aims.push_back(NearEnd(e, end, d));
    return aims;
}

// Partners away from the vertices: the edges' midpoints, and the vertices themselves.
std::vector<TAim> FarAims() {
    std::vector<TAim> aims;
    for (int e = 0; e < 12; ++e)
        aims.push_back(Along(e, 0.5));
    for (int v = 0; v < 8; ++v)
        for (int e = 0; e < 12; ++e)
            if (EdgeVertices[e][0] == v) {
                aims.push_back(Along(e, 0));
                break;
            } else if (EdgeVertices[e][1] == v) {
                aims.push_back(Along(e, 1));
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
    TWatchdog watchdog(kHangLimit);
    watchdog.Progress(QTest::currentDataTag());
    const std::vector<TAim> near = NearAims();
    const std::vector<TAim> far = FarAims();
    const int distances = int(kDistances.size());
    std::vector<TTask> tasks;
    switch (nearPoints) {
    case 1:
        for (const TAim& a : near)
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
                        tasks.push_back({near[a], near[b], Along(e, 0.5)});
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
        std::uniform_real_distribution<double> logDistance(std::log(0.001), std::log(0.5)), along(0.0, 1.0);
        for (int i = 0; i < kRandomTasks; ++i) {
            TTask t;
            for (TAim& a : t)
                a = nearOrNot(rng) ? NearEnd(edge(rng), end(rng), std::exp(logDistance(rng)))
                                   : Along(edge(rng), along(rng));
            tasks.push_back(t);
        }
    }
    }

    TTally tally;
    for (const TTask& t : tasks)
        Solve(t, tally);
    qInfo("%d tasks, %d faults", tally.Tasks, int(tally.Faults.size()));
    for (int i = 0; i < int(tally.Faults.size()); ++i)
        qInfo("  %s", qPrintable(tally.Faults[i]));
    QVERIFY2(tally.Faults.isEmpty(), qPrintable(tally.Faults.value(0)));
    // Most of the aimed triples make tasks: only three on one edge, or two at one vertex, do not.
    QVERIFY(tally.Tasks > int(tasks.size()) / 2);
}

QTEST_MAIN(tst_NearVertex)
#include "tst_near_vertex.moc"
