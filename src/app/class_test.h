// SPDX-License-Identifier: GPL-3.0-or-later
// A test for a class: the tasks drawn from a seed as a worksheet draws them, the settings they were drawn
// with, which task each student gets, and the key of the results' checksums. The teacher writes it as a
// .tovmar file that the students open.
#pragma once

#include "construction/construction.h"
#include "settings/worksheet_options.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

struct ClassTestTask {
    Construction task; // the three given points on their solid
    TaskKind kind;
};

struct ClassTest {
    QString id;    // the same in the test and in every result of it, and in no other test
    QString title; // the test file's name when it was written, for the teacher
    QByteArray key;
    // The solids, the kinds, the number of tasks drawn and the seed (the answer key means nothing here).
    WorksheetOptions options;
    bool sameTask = false; // every student gets the one task; else each a task of the pool by the name
    std::vector<ClassTestTask> tasks;

    // The task of the student of this name: the same for the same name however it is capitalised, spaced
    // or accented.
    int taskIndexFor(const QString& student) const;
};

// A new test's identity: a random id and key.
struct ClassTestIdentity {
    QString id;
    QByteArray key;
};
ClassTestIdentity newClassTestIdentity();

// The tasks drawn as a worksheet with these options draws them; with sameTask only the one that the seed
// chooses among them is kept. Nothing when no task can be drawn; problem then says why (Slovak, for the
// user).
std::optional<ClassTest> makeClassTest(const WorksheetOptions& options, bool sameTask, const QString& title,
                                       const ClassTestIdentity& identity, QString* problem);

// A name as the task's choice reads it: letters without accents, in one case, single spaces.
QString studentNameKey(const QString& name);

// The root object of a file holds a class test (and is no construction).
bool isClassTestDocument(const QJsonObject& root);
QJsonObject classTestToJson(const ClassTest& test);
// Every field checked, every task a valid task on its solid; error says why not (Slovak, for the user).
std::optional<ClassTest> classTestFromJson(const QJsonObject& root, QString* error);

bool writeClassTestFile(const QString& path, const ClassTest& test, QString* error);
std::optional<ClassTest> readClassTestFile(const QString& path, QString* error);
// The file is one the program reads and holds a class test rather than a construction.
bool isClassTestFile(const QString& path);
