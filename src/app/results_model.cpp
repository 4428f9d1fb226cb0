// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_model.h"

#include "app/results_table.h"

#include <QBrush>
#include <QColor>

// Serves one class's results to a view cell by cell: data() picks the row by index and the column
// by ResultColumn, and asks the results table functions for the text, sort key or tooltip at that
// moment, so no text is stored here. New results are swapped in between beginResetModel and
// endResetModel, which makes views drop indexes that point into the old rows. A change of language
// alters no row, so retranslate() only has the headers and cells asked for again.
void ResultsModel::setResults(ClassResults results) {
    beginResetModel();
    m_results = std::move(results);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows; the table is flat.
    return parent.isValid() ? 0 : int(m_results.rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kResultColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ResultRow& row = m_results.rows[size_t(index.row())];
    const auto column = ResultColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return resultText(row, column);
    case Qt::UserRole:
        return resultSortKey(row, column);
    case Qt::ToolTipRole:
        return resultDetails(row);
    case Qt::TextAlignmentRole: {
        const bool number = column == ResultColumn::Time || column == ResultColumn::Steps ||
                            column == ResultColumn::Refused || column == ResultColumn::Undone;
        return QVariant(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
        return column == ResultColumn::Warning ? QVariant(QBrush(QColor(0xb0, 0x00, 0x00))) : QVariant();
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kResultColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return resultColumnTitle(ResultColumn(section));
}

void ResultsModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, kResultColumnCount - 1);
    // With no rows the last index would be at row -1 and therefore invalid, so only the headers
    // are announced then.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kResultColumnCount - 1));
}
