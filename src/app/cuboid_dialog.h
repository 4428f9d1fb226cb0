// SPDX-License-Identifier: GPL-3.0-or-later
// The small dialog that asks for a cuboid's three edge lengths.
#pragma once

#include "geometry/solid_shape.h"

#include <QDialog>

#include <array>
#include <optional>

class QDoubleSpinBox;

class CuboidDialog : public QDialog {
    Q_OBJECT
  public:
    // start: the lengths shown at first (|AB|, |BC|, |AE|).
    CuboidDialog(QWidget* owner, const std::array<double, 3>& start);

    SolidShape shape() const;

  private:
    std::array<QDoubleSpinBox*, 3> m_edges{};
};

// The cuboid the user asked for, or nothing when the dialog was cancelled.
std::optional<SolidShape> askCuboid(QWidget* owner, const std::array<double, 3>& start);
