// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's pages: laid out once in tenths of a millimetre, then painted on the PDF (or any painter).
// Every task is drawn by the scene's own paint() with the school's drawing, as the window shows it.
#include "app/worksheet.h"

#include "app/pdf_file.h"

#include "app/picture_export.h"
#include "construction/construction_record.h"
#include "construction/section_words.h"
#include "construction/task_words.h"
#include "platform/picture.h"
#include "scene/scene.h"
#include "tutor/tutor.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// The area inside the margins of an A4 page (pageLayout(): 210 × 297 mm, 15 mm on every side).
constexpr double kBodyWidth = 1800;
constexpr double kPageHeight = 2670;
constexpr double kHeaderHeight = 90;
constexpr double kFooterHeight = 70;
constexpr double kBodyTop = kHeaderHeight;
constexpr double kBodyBottom = kPageHeight - kFooterHeight;
constexpr double kColumnGap = 60;
constexpr double kRowGap = 40;
constexpr double kHalfWidth = (kBodyWidth - kColumnGap) / 2;
constexpr int kTaskColumns = 2;
constexpr int kTaskRows = 3;
// A key cell taller than this takes a row of its own, where its words wrap over the whole width.
constexpr double kLargestHalfCell = (kBodyBottom - kBodyTop - kRowGap) / 2;
// Between the picture and the words, and between the sentence and the steps.
constexpr double kTextGap = 20;

// Font sizes in page units (a point is 0.353 mm).
constexpr int kHeadingSize = 42;  // 12 pt
constexpr int kNumberSize = 39;   // 11 pt
constexpr int kTaskTextSize = 32; // 9 pt
constexpr int kStepTextSize = 25; // 7 pt
constexpr int kFooterSize = 28;   // 8 pt
// The names in the pictures at least this large, page units (8 pt), however small the picture is printed.
constexpr double kLeastNameSize = 29;

// The picture's pixels drawn for a task, the solid in the middle as on the screen. The key's picture is wider
// and taller: the points where extended edges meet lie outside the solid and must be on it.
constexpr QSize kTaskPicture(390, 360);
constexpr QSize kKeyPicture(480, 400);
constexpr double kKeyPictureHeight = 500; // page units
// A key with a row of its own (the longest solutions, whose pictures hold the most) gets a larger picture.
constexpr QSize kWideKeyPicture(640, 400);
constexpr double kWideKeyPictureHeight = 800;

bool isWide(double cellWidth) {
    return cellWidth > kHalfWidth;
}

constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont pageFont(int size, bool bold = false) {
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    // Measured and drawn the same on every device: the layout is made before the page is painted.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double textHeight(const QFont& font, double width, const QString& text) {
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).height();
}

double numberWidth() {
    return QFontMetricsF(pageFont(kNumberSize, true)).horizontalAdvance(QStringLiteral("00. "));
}

QString taskText(const Construction& task) {
    QStringList lines{taskSentence(task)};
    for (int i = 0; i < task.givenCount(); ++i)
        lines << givenPointPlace(task, i);
    return lines.join(QLatin1Char('\n'));
}

// Under the task's sentence in the key: the section's shape and where its found vertices lie.
QString sectionText(const Construction& solution) {
    QStringList lines{sectionShapeLine(solution)};
    lines << foundPointPlaces(solution);
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

// The construction as the school writes it down, a numbered line a step of the drawing.
QString stepsText(const Construction& solution) {
    return numberedConstructionRecord(solution);
}

// The construction drawn by its own scene, its picture fitted into `room` and centred across it; returns the
// height it took.
double paintConstruction(QPainter& painter, const Construction& shown, QSize pixels, const QRectF& room,
                         bool solved) {
    Construction construction = shown; // the scene and the tutor keep a pointer to it
    MemoryPicture picture(pixels.width(), pixels.height());
    Tutor tutor(&construction);
    Scene scene(&picture, {}, nullptr, &construction);
    scene.setEdges(tutor.edgeEnds());
    scene.setViewKind(ViewKind::School);
    scene.fitViewToSolid();
    scene.setDrawingOptions({true, true, solved});
    scene.setSectionCompleteQuery([&tutor, solved] { return solved && tutor.sectionComplete(); });
    const double scale = std::min(room.width() / pixels.width(), room.height() / pixels.height());
    const int nameSize = std::max(scene.renderer().style().nameSize, int(std::ceil(kLeastNameSize / scale)));
    scene.setNameSize(nameSize);
    // The whole solid with its names, and in the key the points outside it that the steps use (where a side
    // meets an extended edge).
    const Style& style = scene.renderer().style();
    scene.frameConstruction(nameSize + 2 * style.nameGap + style.givenPoint.radius + style.givenPoint.width);
    const QPointF origin(room.left() + (room.width() - pixels.width() * scale) / 2, room.top());
    paintScene(painter, scene, origin, scale, true);
    return pixels.height() * scale;
}
} // namespace

Worksheet::Worksheet(const WorksheetOptions& options)
    : m_options(options), m_tasks(makeWorksheetTasks(options)) {
    layOutTaskPages();
    if (m_options.answerKey)
        layOutKeyPages();
}

void Worksheet::layOutTaskPages() {
    const int perPage = kTaskColumns * kTaskRows;
    const double cellHeight = (kBodyBottom - kBodyTop - (kTaskRows - 1) * kRowGap) / kTaskRows;
    for (int i = 0; i < int(m_tasks.tasks.size()); ++i) {
        if (i % perPage == 0)
            m_pages.push_back({{}, false});
        const int row = i % perPage / kTaskColumns;
        const int column = i % kTaskColumns;
        m_pages.back().cells.push_back(
            {i,
             QRectF(column * (kHalfWidth + kColumnGap), kBodyTop + row * (cellHeight + kRowGap), kHalfWidth,
                    cellHeight),
             false});
    }
    m_taskPages = int(m_pages.size());
}

double Worksheet::keyCellHeight(int task, double width) const {
    const double textWidth = width - numberWidth();
    const WorksheetTask& t = m_tasks.tasks[size_t(task)];
    return (isWide(width) ? kWideKeyPictureHeight : kKeyPictureHeight) + kTextGap +
           textHeight(pageFont(kTaskTextSize), textWidth, taskSentence(t.task)) + kTextGap +
           textHeight(pageFont(kTaskTextSize), textWidth, sectionText(t.solution)) + kTextGap +
           textHeight(pageFont(kStepTextSize), textWidth, stepsText(t.solution));
}

void Worksheet::layOutKeyPages() {
    const int n = int(m_tasks.tasks.size());
    double y = kBodyBottom; // a new page first
    for (int i = 0; i < n;) {
        // Two in a row when both fit half the width; otherwise the task has the row to itself.
        const double first = keyCellHeight(i, kHalfWidth);
        const double second = i + 1 < n ? keyCellHeight(i + 1, kHalfWidth) : kLargestHalfCell + 1;
        const bool pair = first <= kLargestHalfCell && second <= kLargestHalfCell;
        const double height = pair ? std::max(first, second) : keyCellHeight(i, kBodyWidth);
        if (y + height > kBodyBottom) {
            m_pages.push_back({{}, true});
            y = kBodyTop;
        }
        std::vector<Cell>& cells = m_pages.back().cells;
        if (pair) {
            cells.push_back({i, QRectF(0, y, kHalfWidth, height), true});
            cells.push_back({i + 1, QRectF(kHalfWidth + kColumnGap, y, kHalfWidth, height), true});
            i += 2;
        } else {
            cells.push_back({i, QRectF(0, y, kBodyWidth, height), true});
            ++i;
        }
        y += height + kRowGap;
    }
}

void Worksheet::paintCell(QPainter& painter, const Cell& cell) const {
    const WorksheetTask& t = m_tasks.tasks[size_t(cell.task)];
    const double indent = numberWidth();
    painter.setPen(Qt::black);
    painter.setFont(pageFont(kNumberSize, true));
    painter.drawText(QRectF(cell.rect.left(), cell.rect.top(), indent, kNumberSize * 2), kWrap,
                     QStringLiteral("%1.").arg(cell.task + 1));
    const double left = cell.rect.left() + indent;
    const double width = cell.rect.width() - indent;
    if (!cell.key) {
        const QString text = taskText(t.task);
        const double words = textHeight(pageFont(kTaskTextSize), width, text);
        const double pictureHeight = cell.rect.height() - words - kTextGap;
        const double drawn = paintConstruction(painter, t.task, kTaskPicture,
                                               QRectF(left, cell.rect.top(), width, pictureHeight), false);
        painter.setPen(Qt::black);
        painter.setFont(pageFont(kTaskTextSize));
        painter.drawText(QRectF(left, cell.rect.top() + drawn + kTextGap, width, words), kWrap, text);
        return;
    }
    const bool wide = isWide(cell.rect.width());
    const double pictureHeight = wide ? kWideKeyPictureHeight : kKeyPictureHeight;
    const double drawn = paintConstruction(painter, t.solution, wide ? kWideKeyPicture : kKeyPicture,
                                           QRectF(left, cell.rect.top(), width, pictureHeight), true);
    double y = cell.rect.top() + std::max(drawn, pictureHeight) + kTextGap;
    painter.setPen(Qt::black);
    const QString sentence = taskSentence(t.task);
    const double sentenceHeight = textHeight(pageFont(kTaskTextSize), width, sentence);
    painter.setFont(pageFont(kTaskTextSize));
    painter.drawText(QRectF(left, y, width, sentenceHeight), kWrap, sentence);
    y += sentenceHeight + kTextGap;
    const QString section = sectionText(t.solution);
    const double sectionHeight = textHeight(pageFont(kTaskTextSize), width, section);
    painter.drawText(QRectF(left, y, width, sectionHeight), kWrap, section);
    y += sectionHeight + kTextGap;
    const QString steps = stepsText(t.solution);
    painter.setFont(pageFont(kStepTextSize));
    painter.drawText(QRectF(left, y, width, textHeight(pageFont(kStepTextSize), width, steps)), kWrap, steps);
}

void Worksheet::paintFrame(QPainter& painter, int page) const {
    const bool key = m_pages[size_t(page)].key;
    painter.setPen(Qt::black);
    const QFont heading = pageFont(kHeadingSize, true);
    painter.setFont(heading);
    const QRectF top(0, 0, kBodyWidth, kHeaderHeight - kTextGap);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignTop,
                     key ? QCoreApplication::translate("Worksheet", "Výsledky")
                         : QCoreApplication::translate("Worksheet", "Pracovný list: rezy telies"));
    if (!key) {
        painter.setFont(pageFont(kTaskTextSize));
        painter.drawText(top, Qt::AlignRight | Qt::AlignTop,
                         QCoreApplication::translate("Worksheet", "Meno: ______________________"));
    }
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawLine(QPointF(0, kHeaderHeight - kTextGap), QPointF(kBodyWidth, kHeaderHeight - kTextGap));
    painter.drawLine(QPointF(0, kPageHeight - kFooterHeight + kTextGap),
                     QPointF(kBodyWidth, kPageHeight - kFooterHeight + kTextGap));
    painter.setPen(Qt::black);
    const QFont footer = pageFont(kFooterSize);
    painter.setFont(footer);
    const QRectF bottom(0, kPageHeight - kFooterHeight + 2 * kTextGap, kBodyWidth,
                        kFooterHeight - 2 * kTextGap);
    const QString pageNumber =
        QCoreApplication::translate("Worksheet", "Strana %1 / %2").arg(page + 1).arg(pageCount());
    painter.drawText(bottom, Qt::AlignRight | Qt::AlignBottom, pageNumber);
    // Many solids named in full take more than the line beside the page number: smaller letters then.
    const QString settings = worksheetSettingsLine(m_options, m_tasks);
    const double room = kBodyWidth - QFontMetricsF(footer).horizontalAdvance(pageNumber) - kColumnGap;
    const double width = QFontMetricsF(footer).horizontalAdvance(settings);
    if (width > room)
        painter.setFont(pageFont(int(kFooterSize * room / width)));
    painter.drawText(bottom, Qt::AlignLeft | Qt::AlignBottom, settings);
}

void Worksheet::paintPage(QPainter& painter, int page) const {
    painter.save();
    paintFrame(painter, page);
    for (const Cell& cell : m_pages[size_t(page)].cells)
        paintCell(painter, cell);
    painter.restore();
}

QString Worksheet::write(const QString& path) const {
    if (!m_tasks.problem.isEmpty())
        return m_tasks.problem;
    return writePdfFile(path, pageLayout(),
                        QCoreApplication::translate("Worksheet", "Pracovný list: rezy telies"),
                        [this](QPdfWriter& pdf, QPainter& painter) {
                            // The painter's origin is the corner inside the margins.
                            const double scale = pdf.resolution() / 25.4 / kUnitsPerMillimetre;
                            painter.scale(scale, scale);
                            for (int page = 0; page < pageCount(); ++page) {
                                if (page > 0)
                                    pdf.newPage();
                                paintPage(painter, page);
                            }
                        });
}
