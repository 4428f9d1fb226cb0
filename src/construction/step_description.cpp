// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences for the user's own steps: kept in Slovak in the construction and its files, shown translated.
#include "construction/step_description.h"

#include <QCoreApplication>

namespace {
QString name(const char* text) {
    return QCoreApplication::translate("UserStep", text);
}
} // namespace

UserStep lineStep() {
    return {ConstructionStep::Kind::Line,
            QString::fromUtf8(QT_TRANSLATE_NOOP("UserStep", "Priamka cez dva body")),
            name(QT_TRANSLATE_NOOP("UserStep", "priamka"))};
}

UserStep parallelStep(LineReference::Kind to) {
    const char* sentence = "";
    switch (to) {
    case LineReference::Kind::Edge:
        sentence = QT_TRANSLATE_NOOP("UserStep", "Rovnobežka s hranou cez bod");
        break;
    case LineReference::Kind::SectionSegment:
        sentence = QT_TRANSLATE_NOOP("UserStep", "Rovnobežka so stranou rezu cez bod");
        break;
    case LineReference::Kind::ConstructionLine:
        sentence = QT_TRANSLATE_NOOP("UserStep", "Rovnobežka s priamkou cez bod");
        break;
    }
    return {ConstructionStep::Kind::Parallel, QString::fromUtf8(sentence),
            name(QT_TRANSLATE_NOOP("UserStep", "rovnobežka"))};
}

QString currentUserSentence(const QString& stored) {
    // Earlier versions named the cube for every solid; their files keep those words.
    constexpr std::pair<const char*, const char*> kFormer[] = {
        {"Označený bod rezu vo vrchole kocky", "Označený bod rezu vo vrchole"},
        {"Označený bod rezu vo vrchole kocky, spojený úsečkou s predchádzajúcim",
         "Označený bod rezu vo vrchole, spojený úsečkou s predchádzajúcim"},
    };
    for (const auto& [former, current] : kFormer)
        if (stored == QString::fromUtf8(former))
            return QString::fromUtf8(current);
    return stored;
}

std::optional<UserStep> markStep(const MarkOutcome& outcome) {
    if (!outcome.newPoint && !outcome.newSegment)
        return std::nullopt;
    if (!outcome.newPoint)
        return UserStep{ConstructionStep::Kind::Mark,
                        QString::fromUtf8(QT_TRANSLATE_NOOP("UserStep", "Spojené dva body rezu úsečkou")),
                        name(QT_TRANSLATE_NOOP("UserStep", "úsečka rezu"))};
    const char* sentence =
        outcome.atVertex
            ? (outcome.newSegment ? QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu vo vrchole, spojený "
                                                                  "úsečkou s predchádzajúcim")
                                  : QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu vo vrchole"))
            : (outcome.newSegment
                   ? QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu na hrane, spojený úsečkou "
                                                   "s predchádzajúcim")
                   : QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu na hrane"));
    return UserStep{ConstructionStep::Kind::Mark, QString::fromUtf8(sentence),
                    name(QT_TRANSLATE_NOOP("UserStep", "bod rezu"))};
}
