// SPDX-License-Identifier: GPL-3.0-or-later
// The program's value types as columns of test data, declared once for every test file.
#pragma once

#include "construction/solver_step.h"
#include "geometry/solid_shape.h"
#include "geometry/vector.h"
#include "instructions/instruction_window.h"
#include "tutor/task_kind.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Vector2)
Q_DECLARE_METATYPE(Vector3)
Q_DECLARE_METATYPE(InstructionWindow::Mode)
Q_DECLARE_METATYPE(SolidKind)
Q_DECLARE_METATYPE(SolidShape)
Q_DECLARE_METATYPE(TaskKind)
Q_DECLARE_METATYPE(SolverStep)
