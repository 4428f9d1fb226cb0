// SPDX-License-Identifier: GPL-3.0-or-later
// A scene on an off-screen picture with the default cube, and an instruction window that only records.
#pragma once

#include "construction/construction.h"
#include "tutor/tutor.h"
#include "tutor/random_source.h"
#include "tutor/text_sink.h"
#include "platform/picture.h"
#include "scene/scene.h"
#include "settings/settings.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <array>
#include <memory>

// For QCOMPARE's report: "vertex 3", "edge 11".
inline char* toString(const Location& where) {
    return qstrdup(QByteArray(where.isVertex() ? "vertex " : "edge ") + QByteArray::number(where.index));
}

class RecordingText : public TextSink {
  public:
    void showText(SituationText text) override { texts.append(text); }
    void addMessage(const QString& line) override { lines.append(line); }
    void endMessage() override {
        messages.append(lines.join(QLatin1Char('\n')));
        lines.clear();
    }
    void clear() {
        texts.clear();
        lines.clear();
        messages.clear();
    }

    QList<SituationText> texts; // every text requested, in order
    QStringList lines;          // lines of the message being written
    QStringList messages;       // every ended message, its lines joined by '\n'
};

// The model as the main window wires it, without windows: a construction, the scene that draws it on an
// off-screen picture, and the tutor that changes it; on the program's cube unless a solid is given.
class CubeFixture {
  public:
    explicit CubeFixture(int width = 621, int height = 469, uint64_t seed = 1);
    CubeFixture(const SolidShape& shape, int width, int height, uint64_t seed = 1);
    CubeFixture(std::shared_ptr<const Solid> solid, int width, int height, uint64_t seed = 1);

    // Sets the task's three given points directly, as point entry would record them, each within 0.01 of a
    // vertex made that vertex.
    void setTask(const std::array<Vector3, 3>& points, const std::array<Location, 3>& locations);
    // The same for three points inside edges.
    void setTask(const std::array<Vector3, 3>& points, const std::array<int, 3>& edges);
    // Places a given point at a space position through a click at its image.
    bool clickAt(Vector3 p);

    MemoryPicture picture;
    RecordingText text;
    RandomSource random;
    Construction construction;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Tutor> tutor;
    int disableCount = 0; // calls of the completion handler (the main window disables the tools)

  private:
    void wire();
};

// The space point at depth z that a view draws at the given pixel: for placing objects where a test clicks.
Vector3 spaceAt(const Projection& view, Vector2 pixel, double z = 0);

// The points the scene draws, in drawing order: kind and space position.
QList<QPair<DrawnPoint::Kind, QList<double>>> drawnPoints(const Scene& scene);
