// SPDX-License-Identifier: GPL-3.0-or-later
// What a user's action did, in words, told by the action itself: for the replay and for the undo menu.
#pragma once

#include "construction/construction.h"

#include <QString>
#include <optional>

struct UserStep {
    ConstructionStep::Kind kind;
    QString explanation; // a sentence for the replay ("Priamka cez dva body")
    QString name;        // a word or two for "Späť: …"
};

// What one mark of "Označ rez" added: a section point (at a vertex or on an edge), a section segment, both or
// neither.
struct MarkOutcome {
    bool newPoint = false;
    bool atVertex = false;
    bool newSegment = false;
};

// The name by which a file keeps the action of this sentence (Slovak source), empty for words of no action
// of ours; and the sentence of such a name, null for no action's name.
QString userActionName(const QString& sentence);
QString userActionSentence(QStringView name);

UserStep lineStep();
UserStep parallelStep(LineReference::Kind to);
// Nothing for a mark that drew nothing.
std::optional<UserStep> markStep(const MarkOutcome& outcome);
