// SPDX-License-Identifier: GPL-3.0-or-later
// Valid files of every school solid and of solids of their own, mutated at random (fixed seeds): the reader
// never crashes or hangs, and what it accepts is a construction that holds on the program's own solid of the
// file's shape, or on a convex solid within the limits of a file's own. A sample of the refused ones goes
// through the real window, which keeps its work.
#include "test_main.h"
#include "solid_kinds.h"
#include "json_mutator.h"
#include "metatypes.h"
#include "solved_solid.h"
#include "test_files.h"
#include "watchdog.h"
#include "window_fixture.h"

#include "app/tovmar_file.h"
#include "construction/custom_solid_json.h"
#include "tutor/construction_check.h"
#include "platform/picture_widget.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include "tutor/tutor.h"

#include <QtTest>
#include <optional>
#include <random>
#include <vector>

namespace {
// Two solved tasks of each of the ten solids and the three example files of solids of their own, each mutated
// this often: 22 620 mutants.
// The sanitizer build runs several times slower: it reads a fifth of them.
const int kMutantsPerFile = underSanitizers() ? 174 : 870;
constexpr uint64_t kTaskSeeds[] = {11, 12};
constexpr int kWindowSample = 20;

// A view as the window writes one, turned and zoomed, so that it is mutated too.
constexpr ViewState kTurnedView{{-14.1, 9.8}, {12.6, 5.3}, {0.4, -15.2}, {3.5, -7.25}, 2};

// The example file's task solved, written as the program writes it.
QJsonObject solvedExample(const QTemporaryDir& dir, const QString& example) {
    QString error;
    std::optional<TovmarDocument> document = readTovmarFile(example, &error);
    if (!document)
        qFatal("%s", qPrintable(error));
    Tutor solver(&document->construction);
    for (int step = 0; step < 100 && solver.solveStep(); ++step) {
    }
    const QString path = dir.filePath(QStringLiteral("base.tovmar"));
    if (!writeTovmarFile(path, {document->construction, kTurnedView}, &error))
        qFatal("%s", qPrintable(error));
    return readJsonFile(path);
}

QJsonObject baseFile(const QTemporaryDir& dir, SolidKind kind, uint64_t seed) {
    const QString path = dir.filePath(QStringLiteral("base.tovmar"));
    QString error;
    if (!writeTovmarFile(path, {solvedOnSolid(kind, seed), kTurnedView}, &error))
        qFatal("%s", qPrintable(error));
    return readJsonFile(path);
}

// The mutant in a file of its own: the file system flushes a file that is truncated and written again when it
// is closed, which for ten thousand mutants took most of the test's time.
void writeMutant(const QString& path, const QJsonObject& mutant) {
    QFile::remove(path);
    writeFile(path, QJsonDocument(mutant).toJson(QJsonDocument::Compact));
}

// Whether the reader refused the mutant.
bool refusedMutant(const QString& path, const QJsonObject& mutant) {
    writeMutant(path, mutant);
    QString error;
    return !readTovmarFile(path, &error);
}
} // namespace

class tst_FileMutants : public QObject {
    Q_OBJECT
  private slots:
    void mutants_data();
    void mutants();
    void refusedInTheWindow();
};

void tst_FileMutants::mutants_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<QString>("example"); // a file's own solid: the example file, solved
    for (SolidKind solidKind : solidKinds())
        QTest::newRow(solidKind->name) << solidKind << QString();
    const QDir examples(QStringLiteral(TOVMAR_DATA_DIR "/examples"));
    for (const QString& file : examples.entryList({QStringLiteral("*.tovmar")}))
        QTest::newRow(qPrintable(file)) << customSolidKind() << examples.filePath(file);
}

void tst_FileMutants::mutants() {
    QFETCH(SolidKind, kind);
    QFETCH(QString, example);
    Watchdog watchdog(kHangLimit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mutant.tovmar"));
    int accepted = 0, refused = 0;
    for (uint64_t seed : kTaskSeeds) {
        const QJsonObject base = example.isEmpty() ? baseFile(dir, kind, seed) : solvedExample(dir, example);
        QVERIFY(!refusedMutant(path, base));
        Mutator mutator(seed * 1000 + uint64_t(example.isEmpty() ? kindIndex(kind) : qHash(example)));
        for (int m = 0; m < kMutantsPerFile; ++m) {
            QString how;
            const QJsonObject mutant = mutator.mutate(base, &how);
            // Every mutant would wake the watchdog's thread ten thousand times; a hang is found again from
            // the seeds.
            if (m % 100 == 0)
                watchdog.progress(QStringLiteral("task %1, mutants from %2").arg(seed).arg(m).toStdString());
            // The file's content as read: writing ten thousand files would time the disk, not the reader.
            QString error;
            const std::optional<TovmarDocument> read =
                readTovmarBytes(QJsonDocument(mutant).toJson(QJsonDocument::Compact), &error);
            if (!read) {
                QVERIFY2(!error.isEmpty(), qPrintable(how));
                ++refused;
                continue;
            }
            ++accepted;
            const Construction& c = read->construction;
            QVERIFY2(c.solid().shape(), qPrintable(how));
            if (c.solidKind() == customSolidKind())
                QVERIFY2(!c.solid().whyInvalid() && c.solid().vertexCount() <= kMostCustomVertices &&
                             c.solid().edgeCount() <= 64,
                         qPrintable(how));
            else
                QVERIFY2(c.solid() == Solid::make(*c.solid().shape()), qPrintable(how));
            QVERIFY2(constructionFault(c).isEmpty(), qPrintable(how + constructionFault(c)));
            QVERIFY2(c.sectionPointCount() <= c.sectionPointLimit(), qPrintable(how));
        }
    }
    qInfo("%d mutants accepted, %d refused", accepted, refused);
    // Both kinds occur, or the mutations would miss the reader's checks or never get past them.
    QVERIFY(accepted > 0 && refused > 0);
}

// Refused mutants of every solid, opened in a window that shows a prism from a file: each is reported once,
// naming the file, and the construction, picture, title and history stay as they were.
void tst_FileMutants::refusedInTheWindow() {
    WindowFixture w;
    const QString good = w.dir.filePath(QStringLiteral("hranol.tovmar"));
    writeConstructionFile(good, solvedOnSolid(kindNamed("hranol6"), 21));
    QVERIFY(w.form->openFile(good));
    const Construction before = w.form->document().construction();
    const QImage picture = w.picture()->image().copy();
    const QString title = w.form->windowTitle();
    const int depth = w.form->document().undoStack()->count();
    w.errors.clear();

    const QString path = w.dir.filePath(QStringLiteral("mutant.tovmar"));
    Mutator mutator(2026);
    int tried = 0;
    for (int m = 0; tried < kWindowSample; ++m) {
        const SolidKind kind = solidKinds()[size_t(m) % solidKinds().size()];
        QString how;
        const QJsonObject mutant = mutator.mutate(baseFile(w.dir, kind, 31 + uint64_t(m)), &how);
        if (!refusedMutant(path, mutant))
            continue;
        ++tried;
        QVERIFY2(!w.form->openFile(path), qPrintable(how));
        QCOMPARE(w.errors.size(), tried);
        QVERIFY2(w.errors.last().startsWith(
                     QStringLiteral("Súbor „%1“ sa nedá otvoriť: ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(w.errors.last()));
        QVERIFY2(w.form->document().construction() == before, qPrintable(how));
        QCOMPARE(w.picture()->image(), picture);
        QCOMPARE(w.form->windowTitle(), title);
        QCOMPARE(w.form->document().filePath(), QFileInfo(good).absoluteFilePath());
        QCOMPARE(w.form->document().undoStack()->count(), depth);
    }
}

TOVMAR_TEST_MAIN(tst_FileMutants)
#include "tst_file_mutants.moc"
