// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet for a class as an A4 PDF: the tasks, six to a page, each drawn as the school draws it with the
// sentence that sets it, then (optionally) the answer key, each task solved with its steps in words. A footer
// names the page, the seed and the settings, so that the same sheet can be made again.
#pragma once

#include "app/worksheet_tasks.h"
#include "settings/worksheet_options.h"

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

class Worksheet {
  public:
    // Draws the tasks and lays out the pages (needs a QGuiApplication for the fonts).
    explicit Worksheet(const WorksheetOptions& options);

    const WorksheetOptions& options() const { return m_options; }
    const WorksheetTasks& tasks() const { return m_tasks; }
    // Why there is no sheet (no possible task), or empty.
    QString problem() const { return m_tasks.problem; }
    int pageCount() const { return int(m_pages.size()); }
    int taskPageCount() const { return m_taskPages; }

    // Page `page` (from 0) on a painter whose origin is the corner inside the page's margins, with
    // kUnitsPerMillimetre of its units to a millimetre.
    void paintPage(QPainter& painter, int page) const;
    // Writes the PDF; an empty string, or the reason it could not (in Slovak, for the user).
    QString write(const QString& path) const;

    static constexpr double kUnitsPerMillimetre = 10;

  private:
    struct Cell {
        int task;    // index into the tasks
        QRectF rect; // in page units
        bool key;    // solved, with its steps
    };
    struct Page {
        std::vector<Cell> cells;
        bool key;
    };
    void layOutTaskPages();
    void layOutKeyPages();
    // The key cell's height at this width: its picture, its sentence and its steps.
    double keyCellHeight(int task, double width) const;
    void paintCell(QPainter& painter, const Cell& cell) const;
    void paintFrame(QPainter& painter, int page) const;

    WorksheetOptions m_options;
    WorksheetTasks m_tasks;
    std::vector<Page> m_pages;
    int m_taskPages = 0;
};
