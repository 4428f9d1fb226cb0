// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/class_test_log.h"

#include <QJsonObject>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Keeps a class test as a list of timed events, and turns that list into JSON and back. Reading
// checks the form of each event by itself; whether the events make sense in sequence is decided by
// replaying them through a model of the undo stack. The replay yields the totals and the steps
// still standing at the end, which can then be compared with a construction. The names in this
// table serve both directions, so changing one makes logs already written with it unreadable.
constexpr std::array<std::pair<ClassTestEvent::Kind, const char*>, 10> kEventNames{{
    {ClassTestEvent::Kind::Line, "line"},
    {ClassTestEvent::Kind::Parallel, "parallel"},
    {ClassTestEvent::Kind::Mark, "mark"},
    {ClassTestEvent::Kind::Select, "select"},
    {ClassTestEvent::Kind::Refused, "refused"},
    {ClassTestEvent::Kind::Undo, "undo"},
    {ClassTestEvent::Kind::Redo, "redo"},
    {ClassTestEvent::Kind::Complete, "complete"},
    {ClassTestEvent::Kind::EndedEarly, "endedEarly"},
    {ClassTestEvent::Kind::Saved, "saved"},
}};
// Milliseconds: about 115 days, beyond any test.
constexpr double kLatestTime = 1.0e10;

bool isEnd(ClassTestEvent::Kind kind) {
    return kind == ClassTestEvent::Kind::Complete || kind == ClassTestEvent::Kind::EndedEarly;
}

// An action that the undo stack keeps: what it was, as a step of the construction or none.
struct StackEntry {
    ClassTestEvent::Kind kind;
    bool newPoint;
};

// A selection takes a place on the undo stack but is no step of the construction, so it yields
// nothing here.
std::optional<ConstructionStep::Kind> stepKindOf(ClassTestEvent::Kind kind) {
    switch (kind) {
    case ClassTestEvent::Kind::Line:
        return ConstructionStep::Kind::Line;
    case ClassTestEvent::Kind::Parallel:
        return ConstructionStep::Kind::Parallel;
    case ClassTestEvent::Kind::Mark:
        return ConstructionStep::Kind::Mark;
    default:
        return std::nullopt;
    }
}
} // namespace

// Looks through all events, not just the last, because a save may follow the end.
bool ClassTestLog::isOver() const {
    for (const ClassTestEvent& event : m_events)
        if (isEnd(event.kind))
            return true;
    return false;
}

// Entries below `index` are in force, those from it upwards are undone and can be redone. For
// Line, Mark with a new point, Undo, Parallel the index goes 1, 2, 1, 2: the undo counts one
// undone mark, the parallel replaces the mark on the stack, and two steps remain.
std::optional<ClassTestReplay> ClassTestLog::replay() const {
    ClassTestReplay replay;
    ClassTestTotals& totals = replay.totals;
    std::vector<StackEntry> stack;
    size_t index = 0;
    qint64 previous = 0;
    std::optional<qint64> end;
    for (const ClassTestEvent& event : m_events) {
        // Equal times are accepted, a step back in time is not. Once the test has ended only saves
        // may follow, which also rules out a second end.
        if (event.time < previous || (end && event.kind != ClassTestEvent::Kind::Saved))
            return std::nullopt;
        previous = event.time;
        switch (event.kind) {
        case ClassTestEvent::Kind::Line:
        case ClassTestEvent::Kind::Parallel:
        case ClassTestEvent::Kind::Mark:
        case ClassTestEvent::Kind::Select:
            // A new action discards whatever was undone, so it can no longer be redone.
            stack.resize(index);
            stack.push_back({event.kind, event.newPoint});
            ++index;
            break;
        case ClassTestEvent::Kind::Refused:
            ++totals.refusedMarks;
            break;
        case ClassTestEvent::Kind::Undo:
            if (index == 0)
                return std::nullopt;
            --index;
            // The index has already moved down, so it points at the entry just undone. A later
            // redo leaves this count as it is.
            if (stack[index].kind == ClassTestEvent::Kind::Mark && stack[index].newPoint)
                ++totals.undoneMarks;
            break;
        case ClassTestEvent::Kind::Redo:
            if (index == stack.size())
                return std::nullopt;
            ++index;
            break;
        case ClassTestEvent::Kind::Complete:
        case ClassTestEvent::Kind::EndedEarly:
            end = event.time;
            totals.complete = event.kind == ClassTestEvent::Kind::Complete;
            totals.endedEarly = !totals.complete;
            break;
        case ClassTestEvent::Kind::Saved:
            break;
        }
    }
    // Only entries in force become steps; both vectors grow together, so one index serves them.
    for (size_t i = 0; i < index; ++i)
        if (const std::optional<ConstructionStep::Kind> step = stepKindOf(stack[i].kind)) {
            replay.steps.push_back(*step);
            replay.stepAddedPoint.push_back(stack[i].newPoint);
        }
    totals.steps = int(replay.steps.size());
    // Without an end the last event's time stands in. Whole seconds are cut, not rounded: 1999 ms
    // gives 1.
    totals.seconds = int(end.value_or(previous) / 1000);
    return replay;
}

QJsonArray ClassTestLog::toJson() const {
    QJsonArray events;
    for (const ClassTestEvent& event : m_events) {
        QJsonObject json{{"t", double(event.time)}};
        for (const auto& [kind, name] : kEventNames)
            if (kind == event.kind)
                json.insert("e", QLatin1String(name));
        // Written for marks alone, as fromJson refuses the key on any other event.
        if (event.kind == ClassTestEvent::Kind::Mark)
            json.insert("p", event.newPoint);
        events.append(json);
    }
    return events;
}

// One bad item rejects the whole log, while an empty array gives an empty log.
std::optional<ClassTestLog> ClassTestLog::fromJson(const QJsonValue& value) {
    if (!value.isArray())
        return std::nullopt;
    ClassTestLog log;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject json = item.toObject();
        // The default of -1 makes a missing or non-numeric time fail the range check below.
        const double time = json.value("t").toDouble(-1);
        if (!item.isObject() || time != std::floor(time) || time < 0 || time > kLatestTime)
            return std::nullopt;
        ClassTestEvent event;
        event.time = qint64(time);
        const QString name = json.value("e").toString();
        bool known = false;
        for (const auto& [kind, text] : kEventNames)
            if (name == QLatin1String(text)) {
                event.kind = kind;
                known = true;
            }
        const bool mark = event.kind == ClassTestEvent::Kind::Mark;
        // The exact size refuses unknown keys: a mark has "t", "e" and "p", the others only the
        // first two.
        if (!known || mark != json.contains("p") || (mark && !json.value("p").isBool()) ||
            json.size() != (mark ? 3 : 2))
            return std::nullopt;
        event.newPoint = mark && json.value("p").toBool();
        log.append(event);
    }
    return log;
}

bool logMatchesConstruction(const ClassTestReplay& replay, const Construction& construction) {
    const std::vector<ConstructionStep>& steps = construction.steps();
    if (steps.size() != replay.steps.size())
        return false;
    // Point counts run on from the given points, so a step added one only if its count grew: 3
    // given and counts 3, 4, 4 mean no, yes, no. That is compared for marks alone, the kind for
    // each step. Since replay() yields only lines, parallels and marks, a construction holding a
    // solver step does not match its result.
    int points = construction.givenCount();
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool added = steps[i].sectionPointCount > points;
        points = steps[i].sectionPointCount;
        if (steps[i].kind != replay.steps[i] ||
            (steps[i].kind == ConstructionStep::Kind::Mark && added != replay.stepAddedPoint[i]))
            return false;
    }
    return true;
}
