// SPDX-License-Identifier: GPL-3.0-or-later
// The .tovmar file: a construction (the whole one, or only the task's three points) and, with it, the view
// and a test's result.
#pragma once

#include "construction/construction.h"
#include "construction/test_counter.h"
#include "scene/view_state.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct TovmarDocument {
    Construction construction;
    std::optional<ViewState> view;
    // A student's test on this construction; older files have none, and older programs skip it.
    std::optional<TestResult> test = std::nullopt;
    // A student's class test (class_result.h): read and written as it stands, checked by its own reader.
    QJsonObject classResult = {};
};

// Files larger than this are not constructions of ours and are not read.
constexpr qint64 kLargestTovmarFile = 4 * 1024 * 1024;

// Only the given points of a construction: what a teacher hands out as a task.
Construction taskOnly(const Construction& construction);

// Written beside and renamed over the old file, so an interrupted write leaves the old one whole. False, with
// the reason in error (Slovak), when it could not be written. The construction's solid is one of the
// school's.
bool writeTovmarFile(const QString& path, const TovmarDocument& document, QString* error);

// Any JSON object of the program's written as writeTovmarFile writes a file.
bool writeJsonFile(const QString& path, const QJsonObject& json, QString* error);

// Nothing when the file cannot be read or is not a valid construction on its solid (a file of version 1: the
// program's cube); error then says why (Slovak, for the user).
std::optional<TovmarDocument> readTovmarFile(const QString& path, QString* error);
// The same for a file's content, already read (and no larger than kLargestTovmarFile).
std::optional<TovmarDocument> readTovmarBytes(const QByteArray& bytes, QString* error);
// A file's content, when it is a file of at most kLargestTovmarFile that can be read.
std::optional<QByteArray> readTovmarFileBytes(const QString& path, QString* error);
// The JSON object of a file of the program (its format named), not yet checked further.
std::optional<QJsonObject> tovmarRoot(const QByteArray& bytes, QString* error);
