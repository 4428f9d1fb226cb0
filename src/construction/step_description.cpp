// Sentences for the user's own steps, built from what the step added.
#include "construction/step_description.h"

std::optional<UserStep> describeUserStep(const Construction& before, const Construction& after) {
    if (after.lines().size() > before.lines().size()) {
        const ConstructionLine& line = after.lines().back();
        if (line.origin == ConstructionLine::Origin::ThroughTwoPlaces)
            return UserStep{ConstructionStep::Kind::Line, QStringLiteral("Priamka cez dva body"),
                            QStringLiteral("priamka")};
        QString to;
        switch (line.parallelTo.kind) {
        case LineReference::Kind::Edge:
            to = QStringLiteral("s hranou");
            break;
        case LineReference::Kind::SectionSegment:
            to = QStringLiteral("so stranou rezu");
            break;
        case LineReference::Kind::ConstructionLine:
            to = QStringLiteral("s priamkou");
            break;
        }
        return UserStep{ConstructionStep::Kind::Parallel, QStringLiteral("Rovnobežka %1 cez bod").arg(to),
                        QStringLiteral("rovnobežka")};
    }
    const bool newPoint = after.sectionPointCount() > before.sectionPointCount();
    const bool newSegment = after.sectionSegments().size() > before.sectionSegments().size();
    if (!newPoint && !newSegment)
        return std::nullopt;
    if (!newPoint)
        return UserStep{ConstructionStep::Kind::Mark, QStringLiteral("Spojené dva body rezu úsečkou"),
                        QStringLiteral("úsečka rezu")};
    QString sentence = after.sectionPoint(after.sectionPointCount() - 1).location.isVertex()
                           ? QStringLiteral("Označený bod rezu vo vrchole kocky")
                           : QStringLiteral("Označený bod rezu na hrane");
    if (newSegment)
        sentence += QStringLiteral(", spojený úsečkou s predchádzajúcim");
    return UserStep{ConstructionStep::Kind::Mark, sentence, QStringLiteral("bod rezu")};
}
