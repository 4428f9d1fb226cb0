// SPDX-License-Identifier: GPL-3.0-or-later
// The off-screen fixture of the model, on the cube or another solid, shared by the model tests.
#include "cube_fixture.h"

#include "geometry/projection.h"
#include "geometry/tolerances.h"

#include <cmath>

// Assembles a construction, a scene drawing on an in-memory picture and a tutor that share one
// solid, so tests can drive the model without windows. Each constructor fills the picture, random
// source and construction, then calls wire(), which passes their addresses on, so the fixture must
// stay where it was built. Tasks are set directly or through clicks, and drawnPoints() reads back
// what the scene holds.
CubeFixture::CubeFixture(int width, int height, uint64_t seed) : picture(width, height), random(seed) {
    wire();
}

CubeFixture::CubeFixture(const SolidShape& shape, int width, int height, uint64_t seed)
    : picture(width, height), random(seed), construction(std::make_shared<const Solid>(Solid::make(shape))) {
    wire();
}

CubeFixture::CubeFixture(std::shared_ptr<const Solid> solid, int width, int height, uint64_t seed)
    : picture(width, height), random(seed), construction(std::move(solid)) {
    wire();
}

void CubeFixture::wire() {
    scene = std::make_unique<Scene>(&picture, std::vector<Toggle*>{}, &text, &construction);
    tutor = std::make_unique<Tutor>(&construction);
    tutor->setTextSink(&text);
    tutor->generator().setRandom(&random);
    tutor->setCompletionHandler([this] {
        ++disableCount;
        scene->tools().cancel(false);
    });
    // The edge ends come from the tutor, so this waits until both objects exist.
    scene->setEdges(tutor->edgeEnds());
}

void CubeFixture::setTask(const std::array<Vector3, 3>& points, const std::array<Location, 3>& locations) {
    // The tolerance is relative, so it grows with the solid's size.
    const double snapToVertex =
        Tolerance::kSnapToVertex * tutor->solid().size(); // as the cube snaps the points it records
    for (int i = 0; i < 3; ++i) {
        SectionPoint point{points[i], locations[i]};
        for (int v = 0; v < tutor->solid().vertexCount(); ++v)
            if (distance(tutor->solid().vertex(v), point.position) < snapToVertex)
                point = {tutor->solid().vertex(v), Location::vertex(v)};
        construction.appendGivenPoint(point);
    }
}

void CubeFixture::setTask(const std::array<Vector3, 3>& points, const std::array<int, 3>& edges) {
    setTask(points, {Location::edge(edges[0]), Location::edge(edges[1]), Location::edge(edges[2])});
}

bool CubeFixture::clickAt(Vector3 p) {
    const Vector2 s = scene->view().toScreen(p);
    // Rounded to whole pixels like a mouse click, so the recorded point can lie slightly off p.
    return tutor->entry().placePoint({double(std::lround(s.x)), double(std::lround(s.y))},
                                     scene->view().projection());
}

Vector3 spaceAt(const Projection& view, Vector2 pixel, double z) {
    // pixel = origin + x axisX + y axisY + z axisZ, solved for x and y.
    const Vector2 q = pixel - view.origin - view.axisZ * z;
    // Cramer's rule, so axisX and axisY must not be parallel on screen. With kFlat, pixel (100,
    // 50) gives q = (100, 50), det = 1 and the point (100, 50, z).
    const double det = cross(view.axisX, view.axisY);
    return {cross(q, view.axisY) / det, cross(view.axisX, q) / det, z};
}

QList<QPair<DrawnPoint::Kind, QList<double>>> drawnPoints(const Scene& scene) {
    QList<QPair<DrawnPoint::Kind, QList<double>>> points;
    for (int i = 0; i < scene.objects().pointCount(); ++i) {
        const DrawnPoint& p = scene.objects().point(i);
        points.append({p.kind, {p.position.x, p.position.y, p.position.z}});
    }
    return points;
}
