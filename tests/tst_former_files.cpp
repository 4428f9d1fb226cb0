// SPDX-License-Identifier: GPL-3.0-or-later
// Files of earlier versions, which kept each step as its Slovak sentence, open with every step they hold, and
// are written again with the steps by their names. The files in data/former were written by the version
// before the names (its version 2), on each solid, with every solver step and every user's action; the
// version 1 files are its cube files as the cube-only version wrote them, with that version's words.
#include "test_main.h"
#include "test_files.h"

#include "app/tovmar_file.h"
#include "construction/step_description.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString formerFile(const QString& name) {
    return QDir(QStringLiteral(TOVMAR_FORMER_FILES_DIR)).filePath(name + QStringLiteral(".tovmar"));
}

// The name of each step as the file's writer knew it (data/former/steps.json).
QJsonObject formerStepNames() {
    QFile file(QDir(QStringLiteral(TOVMAR_FORMER_FILES_DIR)).filePath(QStringLiteral("steps.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString stepName(const ConstructionStep& step) {
    return step.kind == ConstructionStep::Kind::Solver ? solverStepName(step.solverStep)
                                                       : userActionName(step.userSentence);
}

QJsonObject readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A solved cube file of this version with its first step's record replaced.
QByteArray withFirstStep(const QJsonObject& step) {
    QString error;
    const std::optional<TovmarDocument> document =
        readTovmarFile(formerFile(QStringLiteral("v2-kocka-kind3")), &error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tovmar"));
    if (!document || !writeTovmarFile(path, *document, &error))
        return {};
    QJsonObject root = readJson(path);
    QJsonObject construction = root.value("construction").toObject();
    QJsonArray steps = construction.value("steps").toArray();
    QJsonObject first = steps[0].toObject();
    first.remove("rule");
    first.remove("action");
    for (auto it = step.begin(); it != step.end(); ++it)
        first.insert(it.key(), it.value());
    steps[0] = first;
    construction.insert("steps", steps);
    root.insert("construction", construction);
    return QJsonDocument(root).toJson();
}
} // namespace

class tst_FormerFiles : public QObject {
    Q_OBJECT
  private slots:
    void opensWithEveryStep_data();
    void opensWithEveryStep();
    void stepRecords_data();
    void stepRecords();
};

void tst_FormerFiles::opensWithEveryStep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("steps");
    const QJsonObject names = formerStepNames();
    QVERIFY(!names.isEmpty());
    for (auto it = names.begin(); it != names.end(); ++it) {
        QStringList steps;
        for (const QJsonValue& step : it.value().toArray())
            steps << step.toString();
        QTest::newRow(qPrintable(it.key())) << it.key() << steps;
    }
}

// Read as the steps their writer took; saved again, by names only, and read back the same.
void tst_FormerFiles::opensWithEveryStep() {
    QFETCH(QString, name);
    QFETCH(QStringList, steps);
    QString error;
    const std::optional<TovmarDocument> former = readTovmarFile(formerFile(name), &error);
    QVERIFY2(former, qPrintable(error));
    QStringList read;
    for (const ConstructionStep& step : former->construction.steps())
        read << stepName(step);
    QCOMPARE(read, steps);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("again.tovmar"));
    QVERIFY2(writeTovmarFile(path, *former, &error), qPrintable(error));
    const QJsonObject written = readJson(path);
    QCOMPARE(written.value("version").toInt(), 3);
    const QJsonObject construction = written.value("construction").toObject();
    for (const QJsonValue& step : construction.value("steps").toArray()) {
        QVERIFY(!step.toObject().contains("explanation"));
        QVERIFY(step.toObject().contains("rule") || step.toObject().contains("action"));
    }
    for (const QJsonValue& line : construction.value("lines").toArray())
        QVERIFY(!line.toObject().contains("explanation"));
    const std::optional<TovmarDocument> again = readTovmarFile(path, &error);
    QVERIFY2(again, qPrintable(error));
    QVERIFY(again->construction == former->construction);
}

void tst_FormerFiles::stepRecords_data() {
    QTest::addColumn<QJsonObject>("step");
    QTest::addColumn<bool>("read");
    QTest::newRow("an action by its name") << QJsonObject{{"kind", "line"}, {"action", "Line"}} << true;
    QTest::newRow("no action of that name") << QJsonObject{{"kind", "line"}, {"action", "Circle"}} << false;
    QTest::newRow("an action named by a number") << QJsonObject{{"kind", "line"}, {"action", 3}} << false;
    // A file's own words for a user's step are kept as they are.
    QTest::newRow("words of no action") << QJsonObject{{"kind", "line"}, {"explanation", "Môj krok"}} << true;
    QTest::newRow("neither name nor words") << QJsonObject{{"kind", "line"}} << false;
    QTest::newRow("a solver step's name") << QJsonObject{{"kind", "solver"}, {"rule", "JoinInFace"}} << true;
    QTest::newRow("no rule of that name") << QJsonObject{{"kind", "solver"}, {"rule", "Guess"}} << false;
    // A format 2 construction keeps no sentences: a solver step's words are no name.
    QTest::newRow("a solver step's words")
        << QJsonObject{{"kind", "solver"}, {"explanation", "Spojil som 2 body rezu v jednej stene."}}
        << false;
}

void tst_FormerFiles::stepRecords() {
    QFETCH(QJsonObject, step);
    QFETCH(bool, read);
    const QByteArray bytes = withFirstStep(step);
    QVERIFY(!bytes.isEmpty());
    QString error;
    const std::optional<TovmarDocument> document = readTovmarBytes(bytes, &error);
    QCOMPARE(bool(document), read);
    if (!read)
        QVERIFY(error.contains(QLatin1String("steps")));
}

TOVMAR_TEST_MAIN(tst_FormerFiles)
#include "tst_former_files.moc"
