// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the picture's export (PNG at 1×, 2× and 4×, SVG, PDF) and its printed page on solved tasks of every
// kind, the task's description on the page, the choice of format by the file name and the menu entries.
#include "test_main.h"
#include "solid_kinds.h"
#include "pixels.h"
#include "metatypes.h"
#include "app/picture_export.h"
#include "geometry/school_names.h"
#include "cube_fixture.h"
#include "settings/settings.h"
#include "window_fixture.h"

#include <QAction>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A solved task of one kind (0 join, 1 parallel, 2 extend, 3 skew) from a fixed seed, shown whole, at a step
// of its replay, or with its last step emphasized as after "Poraď".
struct SolvedTask {
    SolvedTask(int kind, int replayStep, bool lastStepEmphasized) : fixture(621, 469, uint64_t(700 + kind)) {
        QTemporaryDir settingsDir;
        Settings settings(settingsDir.filePath(QStringLiteral("Tovmar.ini")));
        settings.setTaskKinds(uint8_t(1u << kind));
        fixture.tutor->generator().setTaskKinds(&settings);
        generated = fixture.tutor->generator().generateTask();
        fixture.tutor->generator().setTaskKinds(nullptr);
        while (fixture.tutor->solveStep()) {
        }
        if (replayStep >= 0)
            fixture.scene->setReplayStep(replayStep);
        fixture.scene->emphasize({.lastStep = lastStepEmphasized, .edges = {}});
        fixture.scene->redraw();
    }
    const Scene& scene() const { return *fixture.scene; }
    const Tutor& tutor() const { return *fixture.tutor; }

    CubeFixture fixture;
    bool generated = false;
};

// What the picture shows by colour, counted from the construction: strokes (lines, edges, section segments)
// and circles (points), keyed by their colour's name as SVG writes it.
struct Expected {
    QMap<QString, int> strokes, circles;
};

Expected expectedDrawing(const Construction& c, int edges, int replayStep, bool lastStepEmphasized) {
    struct Totals {
        int lines, points, segments, auxiliary;
    };
    auto after = [&c](int step) {
        if (step == 0)
            return Totals{0, c.givenCount(), 0, 0};
        const ConstructionStep& s = c.steps()[size_t(step - 1)];
        return Totals{s.lineCount, s.sectionPointCount, s.segmentCount, s.auxiliaryPointCount};
    };
    Totals shown{int(c.lines().size()), c.sectionPointCount(), int(c.sectionSegments().size()),
                 int(c.auxiliaryPoints().size())};
    Totals before = shown;
    if (replayStep >= 0) {
        shown = after(replayStep);
        before = replayStep > 0 ? after(replayStep - 1) : shown;
    } else if (lastStepEmphasized) {
        before = after(int(c.steps().size()) - 1);
    }
    const QString black = QStringLiteral("#000000"), red = QStringLiteral("#ff0000"),
                  blue = QStringLiteral("#0000ff"), orange = QStringLiteral("#ff8c00");
    Expected e;
    e.strokes[black] = before.lines + edges;
    e.strokes[red] = before.segments;
    e.strokes[orange] = shown.lines - before.lines + shown.segments - before.segments;
    e.circles[blue] = std::min(before.points, c.givenCount());
    e.circles[red] = before.points - e.circles[blue];
    e.circles[orange] = shown.points - before.points + shown.auxiliary - before.auxiliary;
    // The auxiliary points in the construction lines' black.
    e.circles[black] = before.auxiliary;
    for (auto* map : {&e.strokes, &e.circles})
        map->removeIf([](auto it) { return it.value() == 0; });
    return e;
}

// The same read from an SVG file: each polyline and circle with the stroke of the group around it.
Expected drawnInSvg(const QByteArray& svg, QString* error) {
    Expected found;
    QXmlStreamReader xml(svg);
    QStringList strokes; // of the open groups
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString stroke = xml.attributes().value(QLatin1String("stroke")).toString();
            if (xml.name() == QLatin1String("g"))
                strokes.append(stroke.isEmpty() && !strokes.isEmpty() ? strokes.last() : stroke);
            else if (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line"))
                ++found.strokes[strokes.value(strokes.size() - 1)];
            else if (xml.name() == QLatin1String("circle") || xml.name() == QLatin1String("ellipse"))
                ++found.circles[strokes.value(strokes.size() - 1)];
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            strokes.removeLast();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return found;
}

QString describe(const QMap<QString, int>& counts) {
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

// Channels this close count as one colour: the larger pictures are drawn with smooth edges, and the middle of
// a slanted line there may stay a level or two short of its colour.
constexpr int kColourSlack = 8;

bool nearColour(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kColourSlack && std::abs(qGreen(a) - qGreen(b)) <= kColourSlack &&
           std::abs(qBlue(a) - qBlue(b)) <= kColourSlack;
}

// Whether some pixel of the colour, or near it (or, for kWhite, any pixel not white) lies in the rectangle,
// clipped to the image.
bool hasColour(const QImage& image, QRect area, QRgb colour) {
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb c = image.pixel(x, y); colour == kWhite ? c != kWhite : nearColour(c, colour))
                return true;
    return false;
}

// A picture drawn at `factor` times the size shows what the screen shows: every coloured pixel of the screen
// has a pixel of (nearly) its colour in the larger picture within one picture pixel, and every coloured pixel
// of the larger picture has something drawn near it on the screen. The second is not asked by colour: a line
// under a section segment (through two section points) is drawn from ends rounded to whole picture pixels, so
// at a larger size its edge may show beside the segment that covers it on the screen. Where lines of two
// colours cross, the one on top may cover a neighbour's pixel at one size and not at the other, so one miss
// in 500 is allowed. Returns what is wrong, or nothing.
QString sameContent(const QImage& screen, const QImage& large, int factor) {
    int ink = 0, missed = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (const QRgb c = screen.pixel(x, y); c != kWhite) {
                ++ink;
                missed +=
                    !hasColour(large, QRect(factor * (x - 1), factor * (y - 1), 3 * factor, 3 * factor), c);
            }
    int largeInk = 0, largeMissed = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            if (large.pixel(x, y) != kWhite) {
                ++largeInk;
                largeMissed += !hasColour(screen, QRect(x / factor - 1, y / factor - 1, 3, 3), kWhite);
            }
    if (missed * 500 > ink || largeMissed * 500 > largeInk)
        return QStringLiteral("%1 of %2 coloured screen pixels and %3 of %4 coloured pixels at %5× have no "
                              "counterpart")
            .arg(missed)
            .arg(ink)
            .arg(largeMissed)
            .arg(largeInk)
            .arg(factor);
    return {};
}

// Keeps a failing result where a reader finds it, named after the test row.
QString keep(const QString& file, const QString& name) {
    const QString kept =
        QDir::temp().filePath(QStringLiteral("tst_export-%1-actual.%2").arg(name, QFileInfo(file).suffix()));
    QFile::remove(kept);
    QFile::copy(file, kept);
    return kept;
}

QString rowName() {
    return QString::fromLatin1(QTest::currentDataTag())
        .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page objects of a PDF, not its page tree ("/Type /Pages").
int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

// Every stream of a PDF (page content, fonts) but the metadata, which holds the time of writing.
QList<QByteArray> pdfStreams(const QByteArray& pdf) {
    QList<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        const QByteArray content = pdf.mid(at, end - at);
        if (!content.contains("xmpmeta"))
            streams.append(content);
        at = end;
    }
    return streams;
}
// Grey pixels neither white nor black: the smooth edge of a black line on white.
int greyLevels(const QImage& image, QRect area) {
    QSet<int> levels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb c = image.pixel(x, y);
                qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 0 && qRed(c) < 255)
                levels.insert(qRed(c));
    return int(levels.size());
}
} // namespace

class tst_Export : public QObject {
    Q_OBJECT
  private slots:
    void png_data() { addTasks(); }
    void png();
    void svg_data() { addTasks(); }
    void svg();
    void pdfAndPrint_data() { addTasks(); }
    void pdfAndPrint();
    void formatOfName_data();
    void formatOfName();
    void description_data();
    void description();
    void descriptionOnPrism();
    void unwritableFile_data();
    void unwritableFile();
    void menuEntries();
    void smoothLargerPng_data();
    void smoothLargerPng();

  private:
    static void addTasks();
};

// Every kind solved; one at a step of its replay; one with its last step emphasized as after "Poraď".
void tst_Export::addTasks() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("replayStep"); // -1: no replay
    QTest::addColumn<bool>("lastStepEmphasized");
    QTest::newRow("join") << 0 << -1 << false;
    QTest::newRow("parallel") << 1 << -1 << false;
    QTest::newRow("extend") << 2 << -1 << false;
    QTest::newRow("skew") << 3 << -1 << false;
    QTest::newRow("skew, replay step 2") << 3 << 2 << false;
    QTest::newRow("extend, last step emphasized") << 2 << -1 << true;
}

// At 1× the file holds exactly the screen's picture; at 2× and 4× the same drawing, larger.
void tst_Export::png() {
    QFETCH(int, kind);
    QFETCH(int, replayStep);
    QFETCH(bool, lastStepEmphasized);
    const SolvedTask task(kind, replayStep, lastStepEmphasized);
    QVERIFY(task.generated);
    const QImage screen = task.scene().backBuffer().convertToFormat(QImage::Format_RGB32);
    QVERIFY(screen.size() == QSize(621, 469));
    QTemporaryDir dir;
    for (int factor : kPngFactors) {
        const QString path = dir.filePath(QStringLiteral("picture%1.png").arg(factor));
        const QString error = exportPng(path, task.scene(), factor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QString name = rowName() + QStringLiteral("-%1x").arg(factor);
        QCOMPARE(written.size(), screen.size() * factor);
        if (factor == 1) {
            if (written != screen)
                QFAIL(qPrintable(QStringLiteral("1× differs from the screen: %1").arg(keep(path, name))));
        } else if (const QString wrong = sameContent(screen, written, factor); !wrong.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(wrong, keep(path, name))));
        }
    }
}

// The SVG is a valid picture of the screen's size holding one stroke per drawn line, edge and section segment
// and one circle per point, each in its colour.
void tst_Export::svg() {
    QFETCH(int, kind);
    QFETCH(int, replayStep);
    QFETCH(bool, lastStepEmphasized);
    const SolvedTask task(kind, replayStep, lastStepEmphasized);
    QVERIFY(task.generated);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.svg"));
    const QString error = exportSvg(path, task.scene(), task.tutor());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QSvgRenderer renderer(path);
    if (!renderer.isValid())
        QFAIL(qPrintable(QStringLiteral("not a valid SVG: %1").arg(keep(path, rowName()))));
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 621, 469));
    QString parseError;
    const Expected found = drawnInSvg(readAll(path), &parseError);
    QVERIFY2(parseError.isEmpty(), qPrintable(parseError));
    const Expected expected =
        expectedDrawing(task.tutor().construction(), 12, replayStep, lastStepEmphasized);
    int strokes = 0;
    for (int n : found.strokes)
        strokes += n;
    if (strokes != task.scene().objects().lineCount() || found.strokes != expected.strokes ||
        found.circles != expected.circles)
        QFAIL(qPrintable(
            QStringLiteral("strokes %1 (expected %2), circles %3 (expected %4), %5 lines drawn: %6")
                .arg(describe(found.strokes), describe(expected.strokes), describe(found.circles),
                     describe(expected.circles))
                .arg(task.scene().objects().lineCount())
                .arg(keep(path, rowName()))));
}

// The PDF is one A4 page; printing gives the same page (the same drawing and text in every stream).
void tst_Export::pdfAndPrint() {
    QFETCH(int, kind);
    QFETCH(int, replayStep);
    QFETCH(bool, lastStepEmphasized);
    const SolvedTask task(kind, replayStep, lastStepEmphasized);
    QVERIFY(task.generated);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    const QString error = exportPdf(path, task.scene(), task.tutor());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QByteArray pdf = readAll(path);
    static const QRegularExpression a4(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+595(\\.\\d*)?\\s+842"));
    if (!pdf.startsWith("%PDF-") || pdfPageCount(pdf) != 1 || !QString::fromLatin1(pdf).contains(a4))
        QFAIL(qPrintable(QStringLiteral("not one A4 page of PDF: %1").arg(keep(path, rowName()))));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    printer.setPageLayout(pageLayout());
    const QString printError = printPage(printer, task.scene(), task.tutor());
    QVERIFY2(printError.isEmpty(), qPrintable(printError));
    const QByteArray printedPdf = readAll(printed);
    QCOMPARE(pdfPageCount(printedPdf), 1);
    const QList<QByteArray> streams = pdfStreams(pdf);
    QVERIFY(streams.size() >= 2); // the page and at least one font for the text
    if (pdfStreams(printedPdf) != streams) {
        keep(path, rowName() + QStringLiteral("-exported"));
        QFAIL(qPrintable(QStringLiteral("the printed page differs from the PDF: %1")
                             .arg(keep(printed, rowName() + QStringLiteral("-printed")))));
    }
}

void tst_Export::formatOfName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("png") << QStringLiteral("/tmp/rez.png") << int(ExportFormat::Png);
    QTest::newRow("capitals") << QStringLiteral("REZ.PNG") << int(ExportFormat::Png);
    QTest::newRow("svg") << QStringLiteral("a/b/rez kocky.svg") << int(ExportFormat::Svg);
    QTest::newRow("pdf, dotted folder") << QStringLiteral("x.svg/rez.Pdf") << int(ExportFormat::Pdf);
    QTest::newRow("no extension") << QStringLiteral("rez") << -1;
    QTest::newRow("png inside the name") << QStringLiteral("rez.png.txt") << -1;
    QTest::newRow("saved construction") << QStringLiteral("rez.tovmar") << -1;
}

void tst_Export::formatOfName() {
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<ExportFormat> found = exportFormatOf(path);
    QCOMPARE(found ? int(*found) : -1, format);
}

void tst_Export::description_data() {
    QTest::addColumn<QList<Vector3>>("points");
    QTest::addColumn<QList<Location>>("locations");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing entered") << QList<Vector3>{} << QList<Location>{}
                                     << QStringList{QStringLiteral("Body roviny rezu ešte nie sú zadané.")};
    QTest::newRow("one point on an edge")
        << QList<Vector3>{{-5, -10, -10}} << QList<Location>{Location::edge(0)}
        << QStringList{QStringLiteral("Zadané body roviny rezu kocky s hranou dĺžky 20:"),
                       QStringLiteral("|BK| : |KF| = 3 : 1.")};
    QTest::newRow("three, one at a vertex, two at no simple ratio")
        << QList<Vector3>{{-10, 2.5, -10}, {10, 10, 10}, {0.04, -10, 10}}
        << QList<Location>{Location::edge(1), Location::vertex(7), Location::edge(8)}
        << QStringList{QStringLiteral("Rez kocky s hranou dĺžky 20 rovinou KLM:"),
                       QStringLiteral("|EK| : |KF| = 0,38 : 0,62."), QStringLiteral("L = D."),
                       QStringLiteral("|CM| : |MG| = 0,50 : 0,50.")};
}

void tst_Export::description() {
    QFETCH(QList<Vector3>, points);
    QFETCH(QList<Location>, locations);
    QFETCH(QStringList, lines);
    CubeFixture f;
    for (int i = 0; i < points.size(); ++i)
        f.construction.appendGivenPoint({points[i], locations[i]});
    QCOMPARE(taskDescription(*f.tutor), lines);
}

// The page names the points as the picture and the worksheet do: on the hexagonal prism, whose vertices take
// K and L, the given points are P, Q, R, and each edge is named by its vertices.
void tst_Export::descriptionOnPrism() {
    CubeFixture f(defaultShape("hranol6"), 621, 469);
    const Solid& prism = f.construction.solid();
    for (int e : {0, 4, 20 % prism.edgeCount()})
        f.construction.appendGivenPoint(
            {(f.tutor->view().edge(e).a() + f.tutor->view().edge(e).b()) * 0.5, Location::edge(e)});
    const QStringList lines = taskDescription(*f.tutor);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Rez pravidelného šesťbokého hranola")) &&
                 lines[0].endsWith(QStringLiteral(" rovinou PQR:")),
             qPrintable(lines[0]));
    const QString names = QStringLiteral("PQR");
    for (int i = 0; i < 3; ++i) {
        const int e = f.construction.sectionPoint(i).location.index;
        QCOMPARE(lines[i + 1], names[i] + QStringLiteral(" je stred hrany ") + edgeName(prism, e) + '.');
    }
}

void tst_Export::unwritableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("rez.png");
    QTest::newRow("svg") << QStringLiteral("rez.svg");
    QTest::newRow("pdf") << QStringLiteral("rez.pdf");
}

// A folder that does not exist: the reason comes back and nothing is written.
void tst_Export::unwritableFile() {
    QFETCH(QString, name);
    const SolvedTask task(0, -1, false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/") + name);
    QString error;
    switch (*exportFormatOf(path)) {
    case ExportFormat::Png:
        error = exportPng(path, task.scene(), 2);
        break;
    case ExportFormat::Svg:
        error = exportSvg(path, task.scene(), task.tutor());
        break;
    case ExportFormat::Pdf:
        error = exportPdf(path, task.scene(), task.tutor());
        break;
    }
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

// "Súbor" offers both with their keys, and no other action of the window takes those keys.
void tst_Export::menuEntries() {
    WindowFixture w;
    const QList<QPair<const char*, QKeySequence>> entries = {
        {"exportAction", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"printAction", QKeySequence(Qt::CTRL | Qt::Key_P)}};
    for (const auto& [name, key] : entries) {
        auto* action = w.control<QAction>(name);
        QVERIFY2(action, name);
        QCOMPARE(action->shortcut(), key);
        QVERIFY(action->isEnabled());
        for (const QAction* other : w.form->findChildren<QAction*>())
            if (other != action)
                QVERIFY2(!other->shortcuts().contains(key), qPrintable(other->objectName()));
    }
}

void tst_Export::smoothLargerPng_data() {
    QTest::addColumn<int>("factor");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("4x") << 4;
}

// Exported from the window with a solved task on screen: at 1× the file is the screen's picture pixel for
// pixel; at 2× and 4× a slanted edge of the cube has smooth edges (grey levels between its black and the
// white), and the file keeps every colour that was drawn.
void tst_Export::smoothLargerPng() {
    QFETCH(int, factor);
    WindowFixture w;
    w.setSchoolDrawing(false); // a name could sit beside the edge measured
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    // Red, blue and black blended with white: more colours than a palette holds.
    w.clickButton("solveAllButton");
    const Scene& scene = *w.form->scene();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rez.png"));
    // What "Exportovať obrázok…" writes once the file and the size are chosen.
    const QString error = exportPng(path, scene, factor);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!written.isNull(), "no file written");
    const QString name = QStringLiteral("smooth-") + rowName();
    if (factor == 1) {
        if (written != scene.backBuffer().convertToFormat(QImage::Format_RGB32))
            QFAIL(qPrintable(QStringLiteral("1× differs from the screen: %1").arg(keep(path, name))));
        return;
    }
    QCOMPARE(written.size(), scene.backBuffer().size() * factor);
    if (written != renderPicture(scene, factor))
        QFAIL(qPrintable(QStringLiteral("the file lost colours of the picture: %1").arg(keep(path, name))));
    // Edge 1 runs aslant from vertex 0; a quarter along it nothing else is drawn.
    const QPoint at = w.pixelOf(Vector3{-10, -5, -10}) * factor;
    const QRect around(at - QPoint(3, 3) * factor, at + QPoint(3, 3) * factor);
    if (greyLevels(written, around) < 2)
        QFAIL(qPrintable(QStringLiteral("the edge is not smooth: %1").arg(keep(path, name))));
}

TOVMAR_TEST_MAIN(tst_Export)
#include "tst_export.moc"
