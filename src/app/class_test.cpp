// SPDX-License-Identifier: GPL-3.0-or-later
// The class test's tasks, its file and the choice of a student's task.
#include "app/class_test.h"

#include "app/tovmar_file.h"
#include "app/worksheet_tasks.h"
#include "construction/construction_json.h"
#include "construction/solid_json.h"
#include "tutor/construction_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace {
// New keys have this length, and classTestFromJson refuses shorter ones; raising it would shut out
// tests already written.
constexpr int kKeyBytes = 32; // as long as the SHA-256 of the checksums
constexpr int kTestVersion = 1;

QString testFieldFault(const char* field) {
    return QCoreApplication::translate("ClassTest", "údaj testu „%1“ má nesprávnu hodnotu")
        .arg(QLatin1String(field));
}

// A whole number between low and high, or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, double low, double high) {
    const double d = value.toDouble(std::nan(""));
    // A number such as 3.0 passes as 3, while 3.5 or the text "3" gives nothing. The limits that
    // callers pass must fit an int, as the cast relies on them.
    if (!value.isDouble() || d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return int(d);
}

QJsonObject taskToJson(const ClassTestTask& task) {
    return {{"kind", int(task.kind) + 1},
            {"solid", solidToJson(task.task.solid())},
            {"construction", constructionToJson(task.task)}};
}

std::optional<ClassTestTask> taskFromJson(const QJsonValue& value, QString* error) {
    const QJsonObject json = value.toObject();
    const std::optional<int> kind = wholeNumber(json.value("kind"), 1, double(kTaskKinds.size()));
    std::shared_ptr<const Solid> solid = solidFromJson(json.value("solid"), error);
    // Some of these refusals leave the error text empty; classTestFromJson then names the "tasks"
    // field instead.
    if (!value.isObject() || !kind || !solid)
        return std::nullopt;
    std::optional<Construction> task =
        constructionFromJson(json.value("construction").toObject(), std::move(solid), error);
    if (!task)
        return std::nullopt;
    if (const QString why = constructionFault(*task); !why.isEmpty()) {
        *error = why;
        return std::nullopt;
    }
    // A task is only a starting position: the full number of given points and nothing drawn yet.
    // Anything more would be work that no student's log accounts for.
    const bool onlyGiven = task->givenCount() == Construction::kMaxGivenPoints &&
                           task->sectionPointCount() == task->givenCount() && task->lines().empty() &&
                           task->sectionSegments().empty() && task->steps().empty();
    if (!onlyGiven)
        return std::nullopt;
    return ClassTestTask{std::move(*task), kTaskKinds[size_t(*kind - 1)]};
}

// The settings: solids by their names, kinds numbered from 1, the number of tasks drawn and the seed.
bool readOptions(const QJsonObject& json, WorksheetOptions* options) {
    // Lists are emptied first so that no defaults remain among the values read. On failure the
    // options may be half filled, and the caller must drop them.
    options->solids.clear();
    for (const QJsonValue& name : json.value("solids").toArray()) {
        const std::optional<SolidKind> kind = solidKindNamed(name.toString());
        if (!kind)
            return false;
        options->solids.push_back(*kind);
    }
    // Kinds are gathered as bits, so a kind listed twice counts once.
    options->kinds = 0;
    for (const QJsonValue& number : json.value("kinds").toArray()) {
        const std::optional<int> kind = wholeNumber(number, 1, double(kTaskKinds.size()));
        if (!kind)
            return false;
        options->kinds |= taskKindBit(kTaskKinds[size_t(*kind - 1)]);
    }
    const std::optional<int> count = wholeNumber(json.value("taskCount"), 1, kMaxWorksheetTasks);
    const std::optional<int> seed = wholeNumber(json.value("seed"), 0, double(kMaxWorksheetSeed));
    if (!count || !seed || options->solids.empty() || options->kinds == 0)
        return false;
    options->taskCount = *count;
    options->seed = uint32_t(*seed);
    return true;
}

// The task that a name and the seed choose among n, spread evenly whatever the names are like.
int drawnIndex(uint32_t seed, const QString& nameKey, int n) {
    // The line break keeps seed and name apart: seed 1 with "23" and seed 12 with "3" would
    // otherwise hash the same text. The index is worked out again when a result is checked, so any
    // change to this text or to the hash would give students of existing tests other tasks.
    const QByteArray digest = QCryptographicHash::hash(
        (QString::number(seed) + QLatin1Char('\n') + nameKey).toUtf8(), QCryptographicHash::Sha256);
    // The first eight bytes make one unsigned number, highest byte first. If they end in 1, 2
    // after six zeros, the value is 258, and with n = 5 the index is 3. The cast to quint8 stops
    // bytes above 127 from being extended as negative numbers. n must not be 0.
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | quint8(digest[i]);
    return int(value % quint64(n));
}
} // namespace

int ClassTest::taskIndexFor(const QString& student) const {
    // With one common task the list holds just that one, at index 0. The check for an empty list
    // also keeps drawnIndex from dividing by zero.
    if (sameTask || tasks.empty())
        return 0;
    return drawnIndex(options.seed, studentNameKey(student), int(tasks.size()));
}

ClassTestIdentity newClassTestIdentity() {
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    // The key comes from the system's random source, not from the worksheet seed, which stands for
    // the choice of tasks and can be repeated. The uninitialised bytes are all overwritten here.
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), key};
}

std::optional<ClassTest> makeClassTest(const WorksheetOptions& options, bool sameTask, const QString& title,
                                       const ClassTestIdentity& identity, QString* problem) {
    const WorksheetTasks drawn = makeWorksheetTasks(options);
    if (drawn.tasks.empty()) {
        if (problem)
            *problem = drawn.problem;
        return std::nullopt;
    }
    ClassTest test{identity.id, title, identity.key, options, sameTask, {}};
    // The answer key setting is not written to the test file, and classTestFromJson sets it to
    // false as well, so a test made here and one read back agree.
    test.options.answerKey = false;
    for (const WorksheetTask& task : drawn.tasks)
        test.tasks.push_back({task.task, task.kind});
    if (sameTask) {
        // An empty name makes the choice depend on the seed alone. The list is then cut to this
        // one task, which is what taskIndexFor and the reader expect of a common task; taskCount
        // keeps the number asked for.
        const int chosen = drawnIndex(options.seed, QString(), int(test.tasks.size()));
        test.tasks = {test.tasks[size_t(chosen)]};
    }
    return test;
}

QString studentNameKey(const QString& name) {
    QString key;
    // Decomposition splits a letter such as "á" into "a" and a separate accent, which is dropped.
    // With case folding and tidied spaces, " Ján  Novák" and "jan novak" give the same key and so
    // the same task. Names that differ only in accents share a task too.
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    return key.toCaseFolded().simplified();
}

bool isClassTestDocument(const QJsonObject& root) {
    return root.contains("classTest");
}

QJsonObject classTestToJson(const ClassTest& test) {
    QJsonArray solids, kinds, tasks;
    for (SolidKind kind : test.options.solids)
        solids.append(QLatin1String(kind->name));
    // A kind is written as its place in kTaskKinds counted from 1, as readOptions expects;
    // reordering that array would change the meaning of files already written.
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (test.options.kinds & taskKindBit(kTaskKinds[k]))
            kinds.append(int(k + 1));
    for (const ClassTestTask& task : test.tasks)
        tasks.append(taskToJson(task));
    // The version in here is that of the test's own data, apart from the version of the whole file
    // below. The seed goes in as a double, which holds any 32-bit number exactly.
    const QJsonObject body{{"version", kTestVersion},
                           {"id", test.id},
                           {"title", test.title},
                           {"key", QString::fromLatin1(test.key.toBase64())},
                           {"solids", solids},
                           {"kinds", kinds},
                           {"taskCount", test.options.taskCount},
                           {"seed", double(test.options.seed)},
                           {"sameTask", test.sameTask},
                           {"tasks", tasks}};
    return {{"format", QStringLiteral("tovmar")}, {"version", 2}, {"classTest", body}};
}

std::optional<ClassTest> classTestFromJson(const QJsonObject& root, QString* error) {
    QString why;
    auto refuse = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QJsonObject json = root.value("classTest").toObject();
    // Only this exact version is read; a missing or non-numeric one becomes -1 and is refused.
    if (json.value("version").toInt(-1) != kTestVersion)
        return refuse(testFieldFault("version"));
    ClassTest test;
    test.id = json.value("id").toString();
    test.title = json.value("title").toString();
    test.key = QByteArray::fromBase64(json.value("key").toString().toLatin1());
    // The length is checked after decoding from Base64, so it counts the key's bytes and not the
    // characters in the file.
    if (test.id.isEmpty() || test.key.size() < kKeyBytes)
        return refuse(testFieldFault(test.id.isEmpty() ? "id" : "key"));
    if (!readOptions(json, &test.options))
        return refuse(testFieldFault("solids"));
    test.options.answerKey = false;
    test.sameTask = json.value("sameTask").toBool();
    const QJsonArray tasks = json.value("tasks").toArray();
    // A missing sameTask would read as false, hence the separate check of its type. A common task
    // must come with exactly one task, since each student is then given index 0.
    if (!json.value("sameTask").isBool() || tasks.isEmpty() || tasks.size() > kMaxWorksheetTasks ||
        (test.sameTask && tasks.size() != 1))
        return refuse(testFieldFault("tasks"));
    for (const QJsonValue& value : tasks) {
        std::optional<ClassTestTask> task = taskFromJson(value, &why);
        // A more exact reason from the solid or the construction is passed on when there is one.
        if (!task)
            return refuse(why.isEmpty() ? testFieldFault("tasks") : why);
        test.tasks.push_back(std::move(*task));
    }
    return test;
}

bool writeClassTestFile(const QString& path, const ClassTest& test, QString* error) {
    return writeJsonFile(path, classTestToJson(test), error);
}

std::optional<ClassTest> readClassTestFile(const QString& path, QString* error) {
    const std::optional<QByteArray> bytes = readTovmarFileBytes(path, error);
    const std::optional<QJsonObject> root = bytes ? tovmarRoot(*bytes, error) : std::nullopt;
    if (!root)
        return std::nullopt;
    if (!isClassTestDocument(*root)) {
        if (error)
            *error = QCoreApplication::translate("ClassTest", "nie je to súbor testu pre triedu");
        return std::nullopt;
    }
    return classTestFromJson(*root, error);
}

// Tells only that the file can be read and has a "classTest" entry. The test in it may still be
// refused by readClassTestFile.
bool isClassTestFile(const QString& path) {
    QString ignored;
    const std::optional<QByteArray> bytes = readTovmarFileBytes(path, &ignored);
    const std::optional<QJsonObject> root = bytes ? tovmarRoot(*bytes, &ignored) : std::nullopt;
    return root && isClassTestDocument(*root);
}
