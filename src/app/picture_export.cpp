// SPDX-License-Identifier: GPL-3.0-or-later
// Export of the picture as PNG, SVG and PDF and its printing: each paints the scene through a canvas on a
// painter.
#include "app/picture_export.h"

#include "geometry/school_names.h"

#include "construction/construction.h"
#include "construction/task_words.h"
#include "tutor/tutor.h"
#include "platform/canvas.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "geometry/framing.h"
#include "platform/picture.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QInputDialog>
#include <QLocale>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <functional>
#include <QSet>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kPageMargin = 15;   // millimetres on every side of the PDF page
constexpr double kPageFontSize = 11; // points
constexpr char kPageTitle[] = QT_TRANSLATE_NOOP("PictureExport", "Rez telesa");
// Qt's PNG quality chooses zlib's level, (100 - quality) * 9 / 91: 60 gives level 3, which writes a 4×
// picture in half the time of the default level for a file about a third larger (tens of kilobytes).
constexpr int kPngQuality = 60;
// Full colour is four times the data: level 1 (quality 80) writes a 4× picture in four fifths of the time of
// level 3 for a file hardly larger (about 150 kB).
constexpr int kFullColourPngQuality = 80;
// The usual names of the three points of a section plane in Slovak textbooks (plane KLM).

QSize pictureSize(const Scene& scene) {
    return {scene.view().projection().maxX + 1, scene.view().projection().maxY + 1};
}

// A coordinate in cube units to a tenth, with the Slovak decimal comma; whole numbers without decimals.
QString coordinate(double v) {
    const double tenths = std::round(v * 10) / 10;
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    QString text = slovak.toString(tenths, 'f', tenths == std::round(tenths) ? 0 : 1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('-'), QChar(0x2212)); // a real minus sign
}

// Whether the image has at most 256 colours, so that a palette image holds it exactly.
bool fitsPalette(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (x > 0 && row[x] == row[x - 1]) // runs of one colour are most of a drawing
                continue;
            colours.insert(row[x]);
            if (colours.size() > 256)
                return false;
        }
    }
    return true;
}

QString saveError(QSaveFile& file) {
    return file.errorString().isEmpty() ? QCoreApplication::translate("PictureExport", "zápis zlyhal")
                                        : file.errorString();
}

// Writes a file whole or not at all: write() fills the device and returns the reason it could not, or
// nothing.
QString saveWhole(const QString& path, const std::function<QString(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveError(file);
    if (const QString why = write(file); !why.isEmpty())
        return why;
    if (!file.commit())
        return saveError(file);
    return {};
}
} // namespace

void paintScene(QPainter& painter, const Scene& scene, QPointF origin, double scale, bool antialiased) {
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(0, 0), pictureSize(scene)));
    Canvas canvas(&painter);
    canvas.setAntialiased(antialiased);
    scene.paint(canvas);
    painter.restore();
}

std::optional<ExportFormat> exportFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

QImage renderPicture(const Scene& scene, int factor) {
    QImage image(pictureSize(scene) * factor, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Larger pictures are printed on worksheets: smooth edges there; 1× stays the screen's picture exactly.
    paintScene(painter, scene, QPointF(0, 0), factor, factor > 1);
    return image;
}

// The solid in the genitive with its dimensions: "kocky s hranou dĺžky 20".
QString solidWithDimensions(const Solid& solid) {
    const SolidKind kind = solid.kind();
    QStringList dimensions;
    for (int i = 0; i < kind->dimensionCount; ++i)
        dimensions << coordinate(solid.shape()->dimensions[size_t(i)]);
    return kind.withDimensions(dimensions);
}

QStringList taskDescription(const Tutor& cube) {
    const Construction& c = cube.construction();
    if (c.givenCount() == 0)
        return {QCoreApplication::translate("PictureExport", "Body roviny rezu ešte nie sú zadané.")};
    QStringList lines;
    QString plane;
    for (int i = 0; i < c.givenCount(); ++i)
        plane += sectionPointName(c.solid(), i);
    // Fewer than three points name no plane yet.
    lines << (c.givenCount() == Construction::kMaxGivenPoints
                  ? QCoreApplication::translate("PictureExport", "Rez %1 rovinou %2:")
                        .arg(solidWithDimensions(c.solid()), plane)
                  : QCoreApplication::translate("PictureExport", "Zadané body roviny rezu %1:")
                        .arg(solidWithDimensions(c.solid())));
    // As the worksheet names them: "K je stred hrany AE.", "|AK| : |KE| = 1 : 3.", "L = D.".
    for (int i = 0; i < c.givenCount(); ++i)
        lines << givenPointPlace(c, i);
    return lines;
}

QPageLayout pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                       QPageLayout::Millimeter);
}

void paintPage(QPainter& painter, const QRectF& area, const Scene& scene, const Tutor& cube) {
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(kPageFontSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QString text = taskDescription(cube).join(QLatin1Char('\n'));
    constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const double textHeight =
        metrics.boundingRect(QRectF(0, 0, area.width(), area.height()), kTextFlags, text).height();
    const double gap = metrics.lineSpacing();

    // The picture as large as the page allows above the text, centred across the page: the construction in
    // the window's turn, framed round everything drawn, in a picture of the shape that it needs.
    const double room = std::max(area.height() - textHeight - gap, area.height() / 2);
    const Style& style = scene.renderer().style();
    const double margin =
        style.nameSize + 2 * style.nameGap + style.givenPoint.radius + style.givenPoint.width;
    const ImageBox box = imageBox(scene.view().projection(), framedPoints(cube.construction()));
    const int width = pictureSize(scene).width();
    const double widest = (width - 2 * margin) / std::max(box.width(), 1.0);
    const int height =
        int(std::clamp(box.height() * widest + 2 * margin, 2 * margin + 1, width * room / area.width()));
    Construction construction = cube.construction(); // the scene keeps a pointer to it
    MemoryPicture picture(width, height);
    Scene framedScene(&picture, {}, nullptr, &construction);
    framedScene.setEdges(cube.edgeEnds());
    framedScene.setDrawingOptions(scene.drawingOptions());
    framedScene.setSectionCompleteQuery([&cube] { return cube.hasThreePoints() && cube.sectionComplete(); });
    framedScene.setReplayStep(scene.objects().replayStep());
    framedScene.emphasize({.lastStep = scene.lastStepEmphasized(), .edges = {}});
    framedScene.view().setViewState(scene.view().viewState());
    framedScene.frameConstruction(margin);

    const QSizeF size(width, height);
    const double scale = std::min(area.width() / size.width(), room / size.height());
    const QPointF origin(area.left() + (area.width() - size.width() * scale) / 2, area.top());
    paintScene(painter, framedScene, origin, scale);
    // A hairline frame shows on paper where the picture ends, as the window's edge does on screen.
    painter.setPen(QPen(QColor(160, 160, 160), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(origin, size * scale));

    painter.setPen(Qt::black);
    const QRectF textArea(area.left(), origin.y() + size.height() * scale + gap, area.width(), textHeight);
    painter.drawText(textArea, kTextFlags, text);
    painter.restore();
}

QString exportPng(const QString& path, const Scene& scene, int factor) {
    return saveWhole(path, [&](QIODevice& file) -> QString {
        // A picture of few colours is exact as a palette image, a third of the data and half the time to
        // compress (with up to 256 colours and dithering avoided, Qt keeps them exactly). The smooth edges of
        // a larger one blend its colours into thousands of shades: it is written in full colour.
        QImage image = renderPicture(scene, factor);
        const bool palette = fitsPalette(image);
        if (palette)
            image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        QImageWriter writer(&file, "png");
        writer.setQuality(palette ? kPngQuality : kFullColourPngQuality);
        return writer.write(image) ? QString() : writer.errorString();
    });
}

QString exportSvg(const QString& path, const Scene& scene, const Tutor& cube) {
    return saveWhole(path, [&](QIODevice& file) -> QString {
        const QSize size = pictureSize(scene);
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QCoreApplication::translate("PictureExport", kPageTitle));
        svg.setDescription(taskDescription(cube).join(QLatin1Char('\n')));
        QPainter painter;
        if (!painter.begin(&svg))
            return QCoreApplication::translate("PictureExport", "obrázok SVG sa nedá vytvoriť");
        paintScene(painter, scene, QPointF(0, 0), 1);
        return {};
    });
}

QString exportPdf(const QString& path, const Scene& scene, const Tutor& cube) {
    return saveWhole(path, [&](QIODevice& file) -> QString {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(pageLayout());
        pdf.setTitle(QCoreApplication::translate("PictureExport", kPageTitle));
        pdf.setCreator(QStringLiteral("Tovmar kocky"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return QCoreApplication::translate("FileError", "dokument PDF sa nedá vytvoriť");
        // The painter's origin is the corner of the area inside the margins; width() and height() measure it.
        paintPage(painter, QRectF(0, 0, pdf.width(), pdf.height()), scene, cube);
        return {};
    });
}

QString printPage(QPrinter& printer, const Scene& scene, const Tutor& cube) {
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("PictureExport", "tlač sa nedá začať");
    paintPage(painter, QRectF(0, 0, printer.width(), printer.height()), scene, cube);
    if (!painter.end())
        return QCoreApplication::translate("PictureExport", "tlač zlyhala");
    return {};
}

QString exportPictureWithDialog(QWidget* parent, const Scene& scene, const Tutor& cube,
                                const QString& folder) {
    const QString png = QCoreApplication::translate("PictureExport", "Obrázok PNG (*.png)");
    const QString svg = QCoreApplication::translate("PictureExport", "Vektorový obrázok SVG (*.svg)");
    const QString pdf = QCoreApplication::translate("PictureExport", "Strana A4 v PDF (*.pdf)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("PictureExport", "Exportovať obrázok"), folder,
        QStringList{png, svg, pdf}.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return {};
    // A name without a known extension takes that of the chosen filter.
    if (!exportFormatOf(path))
        path += filter == svg   ? QStringLiteral(".svg")
                : filter == pdf ? QStringLiteral(".pdf")
                                : QStringLiteral(".png");

    QString why;
    switch (*exportFormatOf(path)) {
    case ExportFormat::Png: {
        const QSize size = pictureSize(scene);
        QStringList items;
        for (int factor : kPngFactors)
            items << QCoreApplication::translate("PictureExport", "%1× (%2 × %3 bodov)")
                         .arg(factor)
                         .arg(size.width() * factor)
                         .arg(size.height() * factor);
        QInputDialog ask(parent);
        ask.setWindowTitle(QCoreApplication::translate("PictureExport", "Veľkosť obrázka"));
        ask.setLabelText(QCoreApplication::translate("PictureExport", "Veľkosť obrázka PNG:"));
        ask.setComboBoxItems(items);
        ask.setTextValue(items[1]); // 2×: sharp on a projector and in print, still small
        ask.setOkButtonText(QCoreApplication::translate("PictureExport", "Uložiť"));
        ask.setCancelButtonText(QCoreApplication::translate("PictureExport", "Zrušiť"));
        if (ask.exec() != QDialog::Accepted)
            return {};
        why = exportPng(path, scene, kPngFactors[std::max(0, int(items.indexOf(ask.textValue())))]);
        break;
    }
    case ExportFormat::Svg:
        why = exportSvg(path, scene, cube);
        break;
    case ExportFormat::Pdf:
        why = exportPdf(path, scene, cube);
        break;
    }
    if (!why.isEmpty()) {
        reportError(fileNotSavedText(path, why));
        return {};
    }
    return path;
}

void printWithDialog(QWidget* parent, const Scene& scene, const Tutor& cube) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout());
    printer.setDocName(QCoreApplication::translate("PictureExport", kPageTitle));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("PictureExport", "Tlačiť"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString why = printPage(printer, scene, cube);
    if (!why.isEmpty())
        reportError(QCoreApplication::translate("PictureExport", "Obrázok sa nedá vytlačiť: %1.").arg(why));
}
