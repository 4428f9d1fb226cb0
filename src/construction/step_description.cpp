// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences for the user's own steps: kept in Slovak in the construction and its files, shown translated.
#include "construction/step_description.h"

#include <QCoreApplication>

namespace {
// A user's actions by the names files keep them by (English, never changed) and their sentences.
constexpr std::pair<const char*, const char*> kUserActions[] = {
    {"Line", QT_TRANSLATE_NOOP("UserStep", "Priamka cez dva body")},
    {"ParallelToEdge", QT_TRANSLATE_NOOP("UserStep", "Rovnobežka s hranou cez bod")},
    {"ParallelToSide", QT_TRANSLATE_NOOP("UserStep", "Rovnobežka so stranou rezu cez bod")},
    {"ParallelToLine", QT_TRANSLATE_NOOP("UserStep", "Rovnobežka s priamkou cez bod")},
    {"Join", QT_TRANSLATE_NOOP("UserStep", "Spojené dva body rezu úsečkou")},
    {"MarkAtVertex", QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu vo vrchole")},
    {"MarkAtVertexJoined",
     QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu vo vrchole, spojený úsečkou s predchádzajúcim")},
    {"MarkOnEdge", QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu na hrane")},
    {"MarkOnEdgeJoined",
     QT_TRANSLATE_NOOP("UserStep", "Označený bod rezu na hrane, spojený úsečkou s predchádzajúcim")},
};

// Gives the Slovak source, not a translation, because userActionName later recognises the action
// by exactly these words.
QString sentenceOf(const char* action) {
    return userActionSentence(QString::fromLatin1(action));
}

// Translated at once, unlike the sentence: the name is for display and is not looked up in
// kUserActions.
QString name(const char* text) {
    return QCoreApplication::translate("UserStep", text);
}
} // namespace

UserStep lineStep() {
    return {ConstructionStep::Kind::Line, sentenceOf("Line"), name(QT_TRANSLATE_NOOP("UserStep", "priamka"))};
}

// The kind of the reference line chooses only the sentence; the step's kind and its short name are
// the same for all three.
UserStep parallelStep(LineReference::Kind to) {
    // Stays empty for a kind outside the cases below; no row has an empty name, so the explanation
    // is then null.
    const char* action = "";
    switch (to) {
    case LineReference::Kind::Edge:
        action = "ParallelToEdge";
        break;
    case LineReference::Kind::SectionSegment:
        action = "ParallelToSide";
        break;
    case LineReference::Kind::ConstructionLine:
        action = "ParallelToLine";
        break;
    }
    return {ConstructionStep::Kind::Parallel, sentenceOf(action),
            name(QT_TRANSLATE_NOOP("UserStep", "rovnobežka"))};
}

// Compares the whole sentence with the source text, so a translated or reworded one gives an empty
// name. The sentences are read as UTF-8 for their Slovak letters, the names as Latin-1.
QString userActionName(const QString& sentence) {
    for (const auto& [name, text] : kUserActions)
        if (sentence == QString::fromUtf8(text))
            return QLatin1String(name);
    return {};
}

QString userActionSentence(QStringView name) {
    for (const auto& [action, text] : kUserActions)
        if (name == QLatin1String(action))
            return QString::fromUtf8(text);
    return {};
}

// The new point decides first, then the segment: a point at a vertex with a segment is
// "MarkAtVertexJoined", a segment alone is "Join".
std::optional<UserStep> markStep(const MarkOutcome& outcome) {
    if (!outcome.newPoint && !outcome.newSegment)
        return std::nullopt;
    // Without a new point atVertex plays no part: joining two points that were there before reads
    // the same wherever they lie.
    if (!outcome.newPoint)
        return UserStep{ConstructionStep::Kind::Mark, sentenceOf("Join"),
                        name(QT_TRANSLATE_NOOP("UserStep", "úsečka rezu"))};
    const char* action = outcome.atVertex ? (outcome.newSegment ? "MarkAtVertexJoined" : "MarkAtVertex")
                                          : (outcome.newSegment ? "MarkOnEdgeJoined" : "MarkOnEdge");
    return UserStep{ConstructionStep::Kind::Mark, sentenceOf(action),
                    name(QT_TRANSLATE_NOOP("UserStep", "bod rezu"))};
}
