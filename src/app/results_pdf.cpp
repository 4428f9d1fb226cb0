// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_pdf.h"

#include "app/pdf_file.h"
#include "app/results_table.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
#include <array>

namespace {
// Puts a class's results on a single page by counting the lines first and deriving one letter size
// from the count. writeResultsPdf fixes the page layout and passes its area to paintResultsPage,
// which goes down the page with y, one step per line: headline, date, column titles, rows, then
// the rejected files. The column widths are measured once, in the letters the table is drawn with,
// and paintRow uses them for the titles and for each row, so the columns line up.
constexpr double kLargestLetters = 10; // points
constexpr double kSmallestLetters = 4; // points: a class of 60 still fits
constexpr double kLineSpacing = 1.45;  // of the letters' size
constexpr double kHeaderLines = 2;     // a column's title may take two lines

QStringList rejectedLines(const ClassResults& results) {
    QStringList lines;
    // The heading comes only with files below it; without rejected files the list is empty and
    // takes no lines in the page's count.
    if (!results.rejected.empty())
        lines << QCoreApplication::translate("ResultsDialog", "Súbory, ktoré nie sú výsledkami tohto testu:");
    for (const RejectedFile& file : results.rejected)
        lines << QStringLiteral("%1 – %2").arg(QFileInfo(file.file).fileName(), file.reason);
    return lines;
}

using ColumnWidths = std::array<double, kResultColumnCount>;

// Each column as wide as its widest cell and the longest word of its title; the room left goes to the
// warning, and a table too wide for the page is narrowed evenly (its texts then elided).
ColumnWidths columnWidths(QPainter& painter, const ClassResults& results, double width) {
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF plain(painter.font()), heavy(bold);
    // Two average characters of padding: paintRow leaves one of them blank between columns, the
    // other is slack for the text.
    const double padding = plain.averageCharWidth() * 2;
    ColumnWidths widths{};
    for (int c = 0; c < kResultColumnCount; ++c) {
        // Titles wrap at spaces, so a column needs room for the longest word only: "Odmietnuté
        // označenia" can stand on two lines.
        for (const QString& word : resultColumnTitle(ResultColumn(c)).split(QLatin1Char(' ')))
            widths[size_t(c)] = std::max(widths[size_t(c)], heavy.horizontalAdvance(word) + padding);
        for (const ResultRow& row : results.rows)
            widths[size_t(c)] = std::max(widths[size_t(c)],
                                         plain.horizontalAdvance(resultText(row, ResultColumn(c))) + padding);
    }
    double total = 0;
    for (double w : widths)
        total += w;
    // Either way the widths add up to the page's width. With 700 available, a total of 600 gives
    // the last column 100 more, while a total of 1000 multiplies each column by 0.7.
    if (total <= width)
        widths.back() += width - total;
    else
        for (double& w : widths)
            w *= width / total;
    return widths;
}

void paintRow(QPainter& painter, const QRectF& line, const ColumnWidths& widths, const QStringList& cells,
              bool header) {
    double x = line.left();
    const QFontMetricsF metrics(painter.font());
    for (int c = 0; c < kResultColumnCount; ++c) {
        // The text's cell is one average character narrower than its column, while x moves by the
        // full width, so neighbouring texts don't touch.
        const QRectF cell(x, line.top(), widths[size_t(c)] - metrics.averageCharWidth(), line.height());
        if (header)
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, cells[c]);
        else
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(cells[c], Qt::ElideRight, cell.width()));
        x += widths[size_t(c)];
    }
}
} // namespace

void paintResultsPage(QPainter& painter, const QRectF& area, const ClassResults& results) {
    const QStringList others = rejectedLines(results);
    // Title, date, the header's lines, the rows, a gap and the other files.
    const double lines = 2 + kHeaderLines + double(results.rows.size()) + 1 + double(others.size());
    // Pixels per point: font sizes are in points but y and the area are in pixels, so each height
    // taken from the letters is multiplied by this.
    const double perPoint = painter.device()->logicalDpiY() / 72.0;
    // An A4 page lying down with 15 mm margins is 180 mm high, about 510 points. With 28 rows and
    // no rejected files there are 33 lines, 510 / (33 × 1.45) is 10.7, and the letters stay at 10;
    // with 60 rows there are 65 lines and the letters get about 5.4.
    const double letters =
        std::clamp(area.height() / (lines * kLineSpacing * perPoint), kSmallestLetters, kLargestLetters);
    const double step = letters * kLineSpacing * perPoint;
    painter.setPen(QPen(Qt::black, 0.5 * perPoint));
    QFont font = painter.font();
    font.setPointSizeF(letters * 1.3);
    font.setBold(true);
    painter.setFont(font);
    double y = area.top();
    painter.drawText(QRectF(area.left(), y, area.width(), step), Qt::AlignLeft | Qt::AlignVCenter,
                     resultsHeadline(results));
    y += step;
    font.setPointSizeF(letters);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRectF(area.left(), y, area.width(), step), Qt::AlignLeft | Qt::AlignVCenter,
                     QDate::currentDate().toString(QCoreApplication::translate("ResultsPdf", "d. M. yyyy")));
    y += step;
    // Measured only now, when the painter has the table's plain font; in the headline's larger
    // bold letters the columns would come out too wide.
    const ColumnWidths widths = columnWidths(painter, results, area.width());
    QStringList titles;
    for (int c = 0; c < kResultColumnCount; ++c)
        titles << resultColumnTitle(ResultColumn(c));
    font.setBold(true);
    painter.setFont(font);
    paintRow(painter, QRectF(area.left(), y, area.width(), step * kHeaderLines), widths, titles, true);
    y += step * kHeaderLines;
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    font.setBold(false);
    painter.setFont(font);
    for (const ResultRow& row : results.rows) {
        QStringList cells;
        for (int c = 0; c < kResultColumnCount; ++c)
            cells << resultText(row, ResultColumn(c));
        paintRow(painter, QRectF(area.left(), y, area.width(), step), widths, cells, false);
        y += step;
    }
    // The empty line between the table and the other files, the single 1 in the count of lines
    // above.
    y += step;
    for (const QString& line : others) {
        // Cut in the middle, so that the start of the file's name and the end of the reason both
        // stay readable.
        painter.drawText(QRectF(area.left(), y, area.width(), step), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(line, Qt::ElideMiddle, area.width()));
        y += step;
    }
}

QString writeResultsPdf(const QString& path, const ClassResults& results) {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                             QPageLayout::Millimeter);
    return writePdfFile(path, layout, resultsHeadline(results), [&](QPdfWriter& pdf, QPainter& painter) {
        paintResultsPage(painter, QRectF(QPointF(0, 0), layout.paintRectPixels(pdf.resolution()).size()),
                         results);
    });
}
