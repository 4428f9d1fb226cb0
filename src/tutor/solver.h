// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: the rules of the section in the order it tries them, one step at a time.
#pragma once

#include "tutor/solver_rules.h"

#include <optional>

class Solver {
  public:
    struct Outcome {
        bool drew = false;
        // The step taken; also a step that had nothing left to draw (a face drawn before is still the
        // answer).
        std::optional<SolverStep> step;
    };

    // Performs the first rule of the order that applies, on the construction of three given points. A rule
    // whose point misses the plane (SolverContext::failed) has its drawing undone and the next one is tried.
    static Outcome step(Construction& construction, const SolidTables& tables);
    // step, with the step recorded in the construction when it drew.
    static Outcome stepAndRecord(Construction& construction, const SolidTables& tables);
    // The same with one rule alone.
    static Outcome apply(const SolverRule& rule, Construction& construction, const SolidTables& tables);
};
