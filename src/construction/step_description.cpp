// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences for the user's own steps.
#include "construction/step_description.h"

UserStep lineStep() {
    return {ConstructionStep::Kind::Line, QStringLiteral("Priamka cez dva body"), QStringLiteral("priamka")};
}

UserStep parallelStep(LineReference::Kind to) {
    QString with;
    switch (to) {
    case LineReference::Kind::Edge:
        with = QStringLiteral("s hranou");
        break;
    case LineReference::Kind::SectionSegment:
        with = QStringLiteral("so stranou rezu");
        break;
    case LineReference::Kind::ConstructionLine:
        with = QStringLiteral("s priamkou");
        break;
    }
    return {ConstructionStep::Kind::Parallel, QStringLiteral("Rovnobežka %1 cez bod").arg(with),
            QStringLiteral("rovnobežka")};
}

std::optional<UserStep> markStep(const MarkOutcome& outcome) {
    if (!outcome.newPoint && !outcome.newSegment)
        return std::nullopt;
    if (!outcome.newPoint)
        return UserStep{ConstructionStep::Kind::Mark, QStringLiteral("Spojené dva body rezu úsečkou"),
                        QStringLiteral("úsečka rezu")};
    QString sentence = outcome.atVertex ? QStringLiteral("Označený bod rezu vo vrchole kocky")
                                        : QStringLiteral("Označený bod rezu na hrane");
    if (outcome.newSegment)
        sentence += QStringLiteral(", spojený úsečkou s predchádzajúcim");
    return UserStep{ConstructionStep::Kind::Mark, sentence, QStringLiteral("bod rezu")};
}
