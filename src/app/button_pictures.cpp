// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window's button pictures with QPainter and derives their greyed disabled look.
#include "app/button_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kCase = qRgb(200, 200, 200);
constexpr QRgb kScreen = qRgb(0, 64, 128);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Logical pixels. The rotate buttons share 41 px with their axis letter, the zoom buttons have no caption.
constexpr int kRotateSide = 18;
constexpr int kZoomSide = 24;
constexpr int kLargeSide = 32;

// Both scales are drawn so that a high-density screen gets sharp lines instead of an enlarged bitmap.
constexpr std::array<int, 2> kScales{1, 2};

// How far the greyed look keeps the distance from white: 0.5 turns black into mid grey.
constexpr double kGreyContrast = 0.5;

QPen pen(QRgb colour, double width) {
    return QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Point on a circle for an angle in degrees, counted anticlockwise on the screen (y grows downwards).
QPointF onCircle(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// An arc turning anticlockwise with its arrowhead at the end; the gap sits at the top.
void drawAnticlockwiseArrow(QPainter& p) {
    const QPointF centre(kRotateSide / 2.0, kRotateSide / 2.0);
    constexpr double kRadius = 5.0;
    constexpr double kStart = 120.0;
    constexpr double kSweep = 265.0;
    const double end = kStart + kSweep;

    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius), kStart);
    arc.arcTo(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius), kStart, kSweep);
    p.setPen(QPen(QColor(kNavy), 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    // The head's base straddles the arc's end; its tip points along the anticlockwise tangent.
    const QPointF base = onCircle(centre, kRadius, end);
    const QPointF outward = (base - centre) / kRadius;
    const QPointF ahead(outward.y(), -outward.x());
    constexpr double kHalfWidth = 3.5;
    constexpr double kLength = 4.5;
    const QPolygonF head{base + outward * kHalfWidth, base + ahead * kLength, base - outward * kHalfWidth};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kNavy));
    p.drawPolygon(head);
}

void drawSign(QPainter& p, bool plus) {
    constexpr double kArm = 8.0;
    constexpr double kThick = 4.0;
    constexpr double kMid = kZoomSide / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kNavy));
    p.drawRect(QRectF(kMid - kArm, kMid - kThick / 2, 2 * kArm, kThick));
    if (plus)
        p.drawRect(QRectF(kMid - kThick / 2, kMid - kArm, kThick, 2 * kArm));
}

// The program's click marker: a small circle with four short diagonal strokes.
void drawMarker(QPainter& p, QPointF c) {
    p.setPen(pen(kLime, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 2.5, 2.5);
    for (double degrees : {45.0, 135.0, 225.0, 315.0})
        p.drawLine(onCircle(c, 4.5, degrees), onCircle(c, 7.0, degrees));
}

// The straight line through a and b, carried on nearly to the picture's edges left and right; the outermost
// pixels stay clear so that the round caps are not cut off.
QLineF through(QPointF a, QPointF b) {
    const double slope = (b.y() - a.y()) / (b.x() - a.x());
    constexpr double kLeft = 2.0;
    constexpr double kRight = kLargeSide - 2.0;
    return QLineF(kLeft, a.y() + (kLeft - a.x()) * slope, kRight, a.y() + (kRight - a.x()) * slope);
}

void drawLineTool(QPainter& p) {
    const QPointF a(8, 21);
    const QPointF b(24, 12);
    p.setPen(pen(kBlack, 1.5));
    p.drawLine(through(a, b));
    drawMarker(p, a);
    drawMarker(p, b);
}

void drawParallelTool(QPainter& p) {
    p.setPen(pen(kBlack, 1.5));
    p.drawLine(through(QPointF(4, 15), QPointF(28, 5)));
    const QPointF marker(16, 22.5);
    p.setPen(pen(kLime, 1.5));
    p.drawLine(through(marker, marker + QPointF(24, -10)));
    drawMarker(p, marker);
}

void drawMarkSection(QPainter& p) {
    const std::array<QPointF, 4> points{QPointF(6, 21), QPointF(13, 6.5), QPointF(26.5, 10), QPointF(22, 26)};
    constexpr double kRadius = 3.5;
    // Segments stop at the circles so that each point stays a clean ring.
    p.setPen(pen(kRed, 2.0));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        QLineF side(points[i], points[i + 1]);
        const QPointF step = (side.p2() - side.p1()) * (kRadius / side.length());
        p.drawLine(side.p1() + step, side.p2() - step);
    }
    p.setPen(pen(kRed, 1.5));
    p.setBrush(Qt::NoBrush);
    for (QPointF point : points)
        p.drawEllipse(point, kRadius, kRadius);
}

// The monitor's screen, where SolveAll draws its figures.
constexpr QRectF kScreenRect(6.5, 6.5, 19, 13);

void drawComputer(QPainter& p) {
    p.setPen(pen(kBlack, 1.0));
    p.setBrush(QColor(kCase));
    p.drawRect(QRectF(13.5, 22.5, 5, 4));
    p.drawRoundedRect(QRectF(7.5, 26.5, 17, 3), 1.0, 1.0);
    p.drawRoundedRect(QRectF(3.5, 3.5, 25, 19), 2.0, 2.0);
    p.setBrush(QColor(kScreen));
    p.drawRect(kScreenRect);
}

void drawSolvingComputer(QPainter& p) {
    drawComputer(p);
    // A tiny cube with its section: the solution the computer draws.
    const QPointF f0(9.5, 17.5);
    constexpr double kSide = 7.0;
    const QPointF depth(3.5, -3.5);
    const QPointF f1 = f0 + QPointF(kSide, 0);
    const QPointF f2 = f0 + QPointF(kSide, -kSide);
    const QPointF f3 = f0 + QPointF(0, -kSide);
    p.setPen(pen(kWhite, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{f0, f1, f2, f3});
    p.drawPolyline(QPolygonF{f3, f3 + depth, f2 + depth, f1 + depth, f1});
    p.drawLine(f2, f2 + depth);
    p.setPen(pen(kRed, 1.0));
    p.drawPolygon(QPolygonF{(f0 + f3) / 2, f2 + depth * 0.5, (f1 + f2) / 2 + depth});
}

// A wire-frame cube in oblique parallel projection, hidden edges dashed.
struct CubeImage {
    QPointF front[4]{{3.5, 29.5}, {21.5, 29.5}, {21.5, 11.5}, {3.5, 11.5}};
    QPointF depth{7.0, -7.0};
    QPointF back(int i) const { return front[i] + depth; }
};

void drawCube(QPainter& p, const CubeImage& cube) {
    p.setBrush(Qt::NoBrush);
    QPen hidden(QColor(kBlack), 1.0, Qt::CustomDashLine, Qt::FlatCap);
    hidden.setDashPattern({2.0, 2.0});
    p.setPen(hidden);
    p.drawLine(cube.back(0), cube.back(1));
    p.drawLine(cube.back(0), cube.back(3));
    p.drawLine(cube.back(0), cube.front[0]);
    p.setPen(pen(kBlack, 1.0));
    p.drawPolygon(QPolygonF{cube.front[0], cube.front[1], cube.front[2], cube.front[3]});
    p.drawPolyline(QPolygonF{cube.front[1], cube.back(1), cube.back(2), cube.back(3), cube.front[3]});
    p.drawLine(cube.front[2], cube.back(2));
}

void drawTask(QPainter& p) {
    const CubeImage cube;
    drawCube(p, cube);
    // One point on each of three mutually skew edges, as a typical task has them.
    const std::array<QPointF, 3> points{(cube.front[1] + cube.front[2]) / 2, cube.front[3] + cube.depth * 0.5,
                                        cube.back(1) + (cube.back(2) - cube.back(1)) * 0.7};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kBlue));
    for (QPointF point : points)
        p.drawEllipse(point, 2.5, 2.5);
}

void draw(QPainter& p, PictureKind kind) {
    switch (kind) {
    case PictureKind::RotateAnticlockwise:
        drawAnticlockwiseArrow(p);
        return;
    case PictureKind::RotateClockwise:
        // The mirror image of an anticlockwise arrow turns clockwise.
        p.translate(kRotateSide, 0);
        p.scale(-1, 1);
        drawAnticlockwiseArrow(p);
        return;
    case PictureKind::ZoomIn:
        drawSign(p, true);
        return;
    case PictureKind::ZoomOut:
        drawSign(p, false);
        return;
    case PictureKind::Line:
        drawLineTool(p);
        return;
    case PictureKind::Parallel:
        drawParallelTool(p);
        return;
    case PictureKind::MarkSection:
        drawMarkSection(p);
        return;
    case PictureKind::Advice:
        drawComputer(p);
        return;
    case PictureKind::SolveAll:
        drawSolvingComputer(p);
        return;
    case PictureKind::NewCube:
        drawCube(p, CubeImage());
        return;
    case PictureKind::Task:
        drawTask(p);
        return;
    }
}

QImage render(PictureKind kind, int scale) {
    QImage image(buttonPictureSize(kind) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p, kind);
    p.end();
    image.setDevicePixelRatio(scale);
    return image;
}

// Grey of the same shape, lighter than the original, as disabled controls look.
QImage greyed(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = 255 - qRound((255 - qGray(line[x])) * kGreyContrast);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

QSize buttonPictureSize(PictureKind kind) {
    switch (kind) {
    case PictureKind::RotateAnticlockwise:
    case PictureKind::RotateClockwise:
        return QSize(kRotateSide, kRotateSide);
    case PictureKind::ZoomIn:
    case PictureKind::ZoomOut:
        return QSize(kZoomSide, kZoomSide);
    case PictureKind::Line:
    case PictureKind::Parallel:
    case PictureKind::MarkSection:
    case PictureKind::Advice:
    case PictureKind::SolveAll:
    case PictureKind::NewCube:
    case PictureKind::Task:
        return QSize(kLargeSide, kLargeSide);
    }
    return QSize(kLargeSide, kLargeSide);
}

QIcon buttonPicture(PictureKind kind) {
    QIcon icon;
    for (int scale : kScales) {
        const QImage picture = render(kind, scale);
        icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(greyed(picture)), QIcon::Disabled);
    }
    return icon;
}
