// What a user's action did to the construction, in words: for the replay and for the undo menu.
#pragma once

#include "construction/construction.h"

#include <QString>
#include <optional>

struct UserStep {
    ConstructionStep::Kind kind;
    QString explanation; // a sentence for the replay ("Priamka cez dva body")
    QString name;        // a word or two for "Späť: …"
};

// The step between two states of a construction after a tool was used, or nothing when nothing was drawn.
std::optional<UserStep> describeUserStep(const Construction& before, const Construction& after);
