// SPDX-License-Identifier: GPL-3.0-or-later
// The picture for worksheets: export as PNG, SVG or PDF and printing, all drawn by the scene's own paint().
#pragma once

#include <QImage>
#include <QPointF>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>

class Tutor;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;
class Scene;

enum class ExportFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (any case); nothing for another extension.
std::optional<ExportFormat> exportFormatOf(const QString& path);

// The PNG sizes offered: the picture's size times 1, 2 or 4.
constexpr int kPngFactors[] = {1, 2, 4};

// The scene with its top left corner at origin (the painter's units), `scale` of those units to a picture
// pixel, clipped to the picture: what every page and export draws through.
void paintScene(QPainter& painter, const Scene& scene, QPointF origin, double scale,
                bool antialiased = false);

// The picture as shown, factor times its size on screen, on white.
QImage renderPicture(const Scene& scene, int factor);

// The lines below the picture on a page: the task's given points, where each lies and its coordinates.
QStringList taskDescription(const Tutor& cube);

// The PDF's page, and the printer's until the user picks another: A4, upright, with margins of 15 mm.
QPageLayout pageLayout();

// One page, the same for the PDF and the printer: the picture fitted to the page's printable area with the
// task described below it. The painter is begun on the page's device.
void paintPage(QPainter& painter, const QRectF& area, const Scene& scene, const Tutor& cube);

// Each writes the file and returns an empty string, or the reason it could not (in Slovak, for the user). The
// SVG carries the task as its description.
QString exportPng(const QString& path, const Scene& scene, int factor);
QString exportSvg(const QString& path, const Scene& scene, const Tutor& cube);
QString exportPdf(const QString& path, const Scene& scene, const Tutor& cube);
// Prints the page on a printer the caller has set up; an empty string or the reason.
QString printPage(QPrinter& printer, const Scene& scene, const Tutor& cube);

// The menu entries: the file dialog (and the PNG size), or the print dialog; errors are shown in a box. The
// export's dialog starts in folder and returns the file written, or an empty string.
QString exportPictureWithDialog(QWidget* parent, const Scene& scene, const Tutor& cube,
                                const QString& folder);
void printWithDialog(QWidget* parent, const Scene& scene, const Tutor& cube);
