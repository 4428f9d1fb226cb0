// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hint_words.h"

#include "geometry/school_names.h"

#include <QCoreApplication>

QString whereToLook(const Solid& solid, int face) {
    if (face == -1)
        return QCoreApplication::translate("Hint",
                                           "Prvá čiara ďalšieho kroku neleží v rovine žiadnej steny.");
    return QCoreApplication::translate(
               "Hint", "Prvá čiara ďalšieho kroku leží v rovine steny %1 (na obrázku zvýraznená).")
        .arg(faceName(solid, face));
}

QString ruleWords(SolverStep step, SolidKind kind) {
    return QCoreApplication::translate("Hint", "Pravidlo: %1").arg(solverStepExplanation(step, kind));
}
