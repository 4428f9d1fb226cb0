// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results as a table model: the texts of results_table.h, each column's sort key under
// Qt::UserRole, an untrusted file's faults as its tooltip.
#pragma once

#include "app/class_results.h"

#include <QAbstractTableModel>

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setResults(ClassResults results);
    const ClassResults& results() const { return m_results; }
    QString filePath(int row) const { return m_results.rows[size_t(row)].file; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The headers and texts in the language now.
    void retranslate();

  private:
    ClassResults m_results;
};
