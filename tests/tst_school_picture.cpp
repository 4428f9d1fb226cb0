// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the school's drawing in the picture: names clear of each other and of the lines on every solid,
// hidden edges dashed in pixels, the finished section filled, the menu's switches remembered and followed by
// the export.
#include "test_main.h"
#include "metatypes.h"
#include "window_fixture.h"

#include "app/picture_export.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"
#include "geometry/visibility.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "tutor/text_sink.h"
#include "scene/scene.h"
#include "settings/preferences.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <map>

namespace {

class SilentText : public TextSink {
  public:
    void showText(SituationText) override {}
    void addMessage(const QString&) override {}
    void endMessage() override {}
};

// A solved task on one of the school's solids, drawn in the default view at the program's picture size.
struct SolvedOnSolid {
    explicit SolvedOnSolid(SolidKind kind, uint64_t seed)
        : picture(621, 469), random(seed),
          construction(std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(kind)))),
          scene(&picture, std::vector<Toggle*>{}, &text, &construction), tutor(&construction) {
        tutor.generator().setRandom(&random);
        scene.setEdges(tutor.edgeEnds());
        scene.setDrawingOptions(DrawingOptions{});
        scene.setSectionCompleteQuery([this] { return tutor.sectionComplete(); });
    }
    bool solve() {
        if (!tutor.generator().generateTask())
            return false;
        while (tutor.solveStep()) {
        }
        return tutor.sectionComplete();
    }
    MemoryPicture picture;
    SilentText text;
    RandomSource random;
    Construction construction;
    Scene scene;
    Tutor tutor;
};

double pieceClearance(const QRectF& box, Vector2 a, Vector2 b) {
    // Sampled along the piece: a test needs no exact geometry, only a margin of a pixel.
    double nearest = 1e9;
    const int samples = 2000;
    for (int k = 0; k <= samples; ++k) {
        const Vector2 p = a + (b - a) * (double(k) / samples);
        const double dx = std::max({box.left() - p.x, 0.0, p.x - box.right()});
        const double dy = std::max({box.top() - p.y, 0.0, p.y - box.bottom()});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

// The share of dark pixels along the drawn piece between two picture points, ends left out.
double darkShare(const QImage& image, QPoint from, QPoint to) {
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int dark = 0, counted = 0;
    for (int k = steps / 5; k < steps - steps / 5; ++k) {
        const QPoint p = from + (to - from) * (double(k) / steps);
        bool any = false; // the pixel or a neighbour across the line: rounding moves a drawn pixel by one
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                any = any || qGray(image.pixel(p + QPoint(dx, dy))) < 100;
        dark += any;
        ++counted;
    }
    return counted ? double(dark) / counted : 0;
}

QByteArray svgOf(const Scene& scene, const Tutor& tutor, const QString& path);

} // namespace

class tst_SchoolPicture : public QObject {
    Q_OBJECT
  private slots:
    void namesKeepClear_data();
    void namesKeepClear();
    void hiddenEdgeDashed();
    void sectionFilledWhenComplete();
    void switchesRememberedAndExported();
};

void tst_SchoolPicture::namesKeepClear_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("schoolView");
    for (SolidKind solidKind : solidKinds())
        for (int seed : {1, 2, 3})
            for (bool school : {false, true})
                QTest::addRow("%s, task %d, %s view", solidKind->name, seed, school ? "school" : "turned")
                    << solidKind << seed << school;
}

// In either default view every vertex and point has its name, no two names overlap and each keeps a pixel
// clear of every line drawn; in the school's view each also lies nearer to its own vertex or point than to
// any other, up to a few pixels (in the turned view three of these tasks have a section point so near a
// vertex that no place clear of the lines is, and the lines win).
void tst_SchoolPicture::namesKeepClear() {
    QFETCH(SolidKind, kind);
    QFETCH(int, seed);
    QFETCH(bool, schoolView);
    SolvedOnSolid s{kind, uint64_t(seed)};
    s.scene.setViewKind(schoolView ? ViewKind::School : ViewKind::Turned);
    s.scene.fitViewToSolid();
    QVERIFY(s.solve());
    QImage image(621, 469, QImage::Format_RGB32);
    Canvas canvas(&image);
    const Annotations school = s.scene.annotations(canvas);
    const Solid& solid = s.construction.solid();
    int pointNames = 0;
    for (int i = 0; i < s.construction.sectionPointCount(); ++i)
        pointNames += i < s.construction.givenCount() || !s.construction.sectionPoint(i).location.isVertex();
    pointNames += int(s.construction.auxiliaryPoints().size()); // each named beside its mark
    QCOMPARE(int(school.names.size()), solid.vertexCount() + pointNames);
    QStringList texts;
    for (const Annotations::Name& name : school.names)
        texts << name.text;
    QCOMPARE(int(QSet<QString>(texts.begin(), texts.end()).size()), int(texts.size()));
    for (size_t i = 0; i < school.names.size(); ++i)
        for (size_t j = i + 1; j < school.names.size(); ++j)
            QVERIFY2(!school.names[i].box.intersects(school.names[j].box),
                     qPrintable(school.names[i].text + QLatin1Char(' ') + school.names[j].text));
    const Projection& p = s.scene.view().projection();
    for (const Annotations::Name& name : school.names) {
        for (int e = 0; e < solid.edgeCount(); ++e) {
            const Vector2 a = p.toScreen(solid.vertex(solid.edgeVertices(e)[0]));
            const Vector2 b = p.toScreen(solid.vertex(solid.edgeVertices(e)[1]));
            QVERIFY2(pieceClearance(name.box, a, b) >= 1,
                     qPrintable(QStringLiteral("%1 on edge %2").arg(name.text, edgeName(solid, e))));
        }
        for (const SectionSegment& side : s.construction.sectionSegments())
            QVERIFY2(pieceClearance(name.box, p.toScreen(side.a), p.toScreen(side.b)) >= 1,
                     qPrintable(name.text + QStringLiteral(" on a side of the section")));
    }
    // Where each name's own point is drawn, and every point a name could be read as belonging to.
    std::map<QString, Vector2> named;
    for (int v = 0; v < solid.vertexCount(); ++v)
        named[vertexName(solid, v)] = p.toScreen(solid.vertex(v));
    const QStringList sectionNames = sectionPointNames(s.construction);
    for (int i = 0; i < s.construction.sectionPointCount(); ++i)
        named.try_emplace(sectionNames[i], p.toScreen(s.construction.sectionPoint(i).position));
    const QStringList auxiliaryNames = auxiliaryPointNames(s.construction);
    for (size_t k = 0; k < s.construction.auxiliaryPoints().size(); ++k)
        named.try_emplace(auxiliaryNames[qsizetype(k)], p.toScreen(s.construction.auxiliaryPoints()[k]));
    const auto boxDistance = [](const QRectF& box, Vector2 at) {
        return std::hypot(std::max({box.left() - at.x, 0.0, at.x - box.right()}),
                          std::max({box.top() - at.y, 0.0, at.y - box.bottom()}));
    };
    // Among crowded points (a pyramid's section near its apex) a name may stand a few pixels nearer to a
    // neighbour than to its own point where every place nearer its own touches a line: it still reads alike,
    // as two points this near are one place to the eye.
    constexpr double kReadAlike = 4;
    for (const Annotations::Name& name : school.names) {
        if (!schoolView)
            break;
        const double own = boxDistance(name.box, named.at(name.text));
        for (const auto& [other, at] : named)
            QVERIFY2(other == name.text || boxDistance(name.box, at) + kReadAlike >= own,
                     qPrintable(QStringLiteral("%1 nearer to %2").arg(name.text, other)));
    }
}

// The cube's default view hides D: its edges AD, CD, DH are drawn dashed, the others solid.
void tst_SchoolPicture::hiddenEdgeDashed() {
    WindowFixture w;
    const Solid& cube = w.form->document().construction().solid();
    const std::vector<bool> hidden = hiddenEdges(cube, towardsViewer(w.form->scene()->view().projection()));
    const QImage shown = w.form->scene()->backBuffer();
    int dashedSeen = 0;
    for (int e = 0; e < cube.edgeCount(); ++e) {
        const QPoint a = w.pixelOf(cube.vertex(cube.edgeVertices(e)[0]));
        const QPoint b = w.pixelOf(cube.vertex(cube.edgeVertices(e)[1]));
        const double share = darkShare(shown, a, b);
        if (hidden[size_t(e)]) {
            QVERIFY2(share > 0.3 && share < 0.9,
                     qPrintable(QStringLiteral("%1: %2").arg(edgeName(cube, e)).arg(share)));
            ++dashedSeen;
        } else {
            QVERIFY2(share > 0.97, qPrintable(QStringLiteral("%1: %2").arg(edgeName(cube, e)).arg(share)));
        }
    }
    QCOMPARE(dashedSeen, 3);
    // Off, every edge is solid.
    w.setSchoolDrawing(false);
    const QImage plain = w.form->scene()->backBuffer();
    for (int e = 0; e < cube.edgeCount(); ++e)
        QVERIFY(darkShare(plain, w.pixelOf(cube.vertex(cube.edgeVertices(e)[0])),
                          w.pixelOf(cube.vertex(cube.edgeVertices(e)[1]))) > 0.97);
}

// The section is filled once it is complete, under its red sides, not before.
void tst_SchoolPicture::sectionFilledWhenComplete() {
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    // The triangle's centre, where no line runs.
    const QPoint inside = w.pixelOf((kGiven[0] + kGiven[1] + kGiven[2]) * (1.0 / 3));
    QCOMPARE(w.form->scene()->backBuffer().pixel(inside), qRgb(255, 255, 255));
    w.clickButton("solveAllButton");
    QVERIFY(w.form->tutor()->sectionComplete());
    const QRgb filled = w.form->scene()->backBuffer().pixel(inside);
    QVERIFY2(qRed(filled) == 255 && qGreen(filled) < 255 && qGreen(filled) > 150 &&
                 qGreen(filled) == qBlue(filled),
             qPrintable(QString::number(filled, 16)));
}

namespace {
QByteArray svgOf(const Scene& scene, const Tutor& tutor, const QString& path) {
    if (!exportSvg(path, scene, tutor).isEmpty())
        return {};
    QFile svg(path);
    return svg.open(QIODevice::ReadOnly) ? svg.readAll() : QByteArray();
}
} // namespace

// Each switch is remembered for the next start, and the export draws as the screen does (an SVG keeping the
// names as text and the dashes as a dash array).
void tst_SchoolPicture::switchesRememberedAndExported() {
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    w.clickButton("solveAllButton");
    QTemporaryDir dir;
    const QString svgPath = dir.filePath(QStringLiteral("rez.svg"));
    const QByteArray school = svgOf(*w.form->scene(), *w.form->tutor(), svgPath);
    QVERIFY(school.contains("stroke-dasharray"));
    QVERIFY(school.contains(">K</text>"));
    QVERIFY(school.contains(">H</text>"));
    const QString pngPath = dir.filePath(QStringLiteral("rez.png"));
    QVERIFY(exportPng(pngPath, *w.form->scene(), 1).isEmpty());
    QCOMPARE(QImage(pngPath).convertToFormat(QImage::Format_RGB32),
             w.form->scene()->backBuffer().convertToFormat(QImage::Format_RGB32));

    w.setSchoolDrawing(false);
    const QByteArray plain = svgOf(*w.form->scene(), *w.form->tutor(), svgPath);
    QVERIFY(!plain.isEmpty());
    QVERIFY(!plain.contains("stroke-dasharray"));
    QVERIFY(!plain.contains("</text>"));
    const Preferences stored(w.dir.filePath(QStringLiteral("tovmar.conf")));
    QVERIFY(!stored.showNames() && !stored.dashHiddenLines() && !stored.fillSection());
    w.form->findChild<QAction*>(QStringLiteral("dashHiddenLinesAction"))->trigger();
    const Preferences again(w.dir.filePath(QStringLiteral("tovmar.conf")));
    QVERIFY(!again.showNames() && again.dashHiddenLines() && !again.fillSection());
}

TOVMAR_TEST_MAIN(tst_SchoolPicture)
#include "tst_school_picture.moc"
