// SPDX-License-Identifier: GPL-3.0-or-later
// The small dialog that asks for a cuboid's three edge lengths.
#pragma once

#include "geometry/solid_shape.h"

#include <QDialog>

#include <array>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CuboidDialog : public QDialog {
    Q_OBJECT
  public:
    // start: the lengths shown at first (|AB|, |BC|, |AE|).
    // kind: the cuboid's (a kind whose dimensions are asked).
    CuboidDialog(QWidget* owner, SolidKind kind, const SolidDimensions& start);

    SolidShape shape() const;

  private:
    // OK only while every length is within the bounds; the reason stands beside a length that is not.
    void check();

    static constexpr double kTypedLengthLimit = 9999.9;
    std::array<QDoubleSpinBox*, 3> m_edges{};
    std::array<QLabel*, 3> m_reasons{};
    SolidKind m_kind;
    QPushButton* m_ok = nullptr;
};

// The cuboid the user asked for, or nothing when the dialog was cancelled.
std::optional<SolidShape> askCuboid(QWidget* owner, SolidKind kind, const SolidDimensions& start);
