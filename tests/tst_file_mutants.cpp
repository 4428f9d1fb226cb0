// SPDX-License-Identifier: GPL-3.0-or-later
// Valid files of every school solid, mutated at random (fixed seeds): the reader never crashes or hangs, and
// what it accepts is a construction that holds on the program's own solid of the file's shape. A sample of
// the refused ones goes through the real window, which keeps its work.
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "solved_solid.h"
#include "test_files.h"
#include "watchdog.h"
#include "window_fixture.h"

#include "app/tovmar_file.h"
#include "tutor/construction_check.h"
#include "platform/picture_widget.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <random>
#include <vector>

namespace {
// Two solved tasks of each of the six solids, each mutated this often: 10 440 mutants.
constexpr int kMutantsPerFile = 870;
constexpr uint64_t kTaskSeeds[] = {11, 12};
constexpr int kWindowSample = 20;

// A view as the window writes one, turned and zoomed, so that it is mutated too.
constexpr ViewState kTurnedView{{-14.1, 9.8}, {12.6, 5.3}, {0.4, -15.2}, {3.5, -7.25}, 2};

using JsonPath = std::vector<QString>; // object keys, and array indices as numbers

void collectPaths(const QJsonValue& value, JsonPath& here, std::vector<JsonPath>& paths) {
    auto visit = [&](const QString& step, const QJsonValue& child) {
        here.push_back(step);
        paths.push_back(here);
        collectPaths(child, here, paths);
        here.pop_back();
    };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            visit(it.key(), it.value());
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            visit(QString::number(i), array[i]);
    }
}

QJsonValue valueAt(QJsonValue value, const JsonPath& path) {
    for (const QString& step : path)
        value = value.isArray() ? value.toArray()[step.toInt()] : value.toObject()[step];
    return value;
}

// The value with the part at path[depth...] replaced, or removed (from its object or array) when nothing.
QJsonValue replaced(const QJsonValue& value, const JsonPath& path, size_t depth,
                    const std::optional<QJsonValue>& replacement) {
    const QString& step = path[depth];
    const bool last = depth + 1 == path.size();
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        const int i = step.toInt();
        if (last && !replacement)
            array.removeAt(i);
        else
            array[i] = last ? *replacement : replaced(array[i], path, depth + 1, replacement);
        return array;
    }
    QJsonObject object = value.toObject();
    if (last && !replacement)
        object.remove(step);
    else
        object[step] = last ? *replacement : replaced(object[step], path, depth + 1, replacement);
    return object;
}

// Texts a mutant may put anywhere: the names the reader looks for in other places, and numbers as text.
const QStringList kTexts{
    "kocka",    "kvader", "hranol6",        "stvorsten",        "ihlan",      "line",     "throughTwoPlaces",
    "parallel", "edge",   "sectionSegment", "solver",           "NaN",        "Infinity", "-1e999",
    "20",       "",       "tovmar",         "constructionLine", "solverStep", "x"};

class Mutator {
  public:
    explicit Mutator(uint64_t seed) : m_random(seed) {}

    // One to three changes; `how` says what was done where, for a failure's message.
    QJsonObject mutate(QJsonObject root, QString* how) {
        const int changes = below(10) < 7 ? 1 : below(10) < 7 ? 2 : 3;
        for (int c = 0; c < changes; ++c) {
            std::vector<JsonPath> paths;
            JsonPath here;
            collectPaths(root, here, paths);
            // Half the changes go to the solid, the newest part of the file.
            if (below(2) == 0) {
                std::vector<JsonPath> inSolid;
                for (const JsonPath& p : paths)
                    if (p.front() == QLatin1String("solid"))
                        inSolid.push_back(p);
                if (!inSolid.empty())
                    paths.swap(inSolid);
            }
            const JsonPath& path = paths[size_t(below(int(paths.size())))];
            QString what;
            const std::optional<QJsonValue> value = changed(valueAt(root, path), &what);
            root = replaced(root, path, 0, value).toObject();
            QStringList steps(path.begin(), path.end());
            *how += steps.join('/') + QStringLiteral(": ") + what + QStringLiteral("; ");
        }
        return root;
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // The new value, or nothing to remove it.
    std::optional<QJsonValue> changed(const QJsonValue& value, QString* what) {
        if (below(4) == 0)
            return anotherType(what);
        if (value.isDouble())
            return number(value.toDouble(), what);
        if (value.isArray())
            return array(value.toArray(), what);
        if (value.isObject())
            return object(value.toObject(), what);
        *what = QStringLiteral("text");
        return kTexts[below(int(kTexts.size()))];
    }

    std::optional<QJsonValue> anotherType(QString* what) {
        *what = QStringLiteral("type");
        switch (below(7)) {
        case 0:
            return std::nullopt;
        case 1:
            return QJsonValue(kTexts[below(int(kTexts.size()))]);
        case 2:
            return QJsonValue(true);
        case 3:
            return QJsonValue(QJsonValue::Null);
        case 4:
            return QJsonValue(QJsonArray{});
        case 5:
            return QJsonValue(QJsonObject{});
        default:
            return QJsonValue(below(3) - 1);
        }
    }

    QJsonValue number(double x, QString* what) {
        constexpr double kChanges[] = {1, -1, 0.5, 1e-7, 1e-12, 5, -5, 0.3};
        *what = QStringLiteral("number %1").arg(x);
        switch (below(9)) {
        case 0:
            return x + kChanges[below(int(std::size(kChanges)))];
        case 1:
            return -x;
        case 2:
            return x * 1e6;
        case 3:
            return below(2) ? 1e308 : -1e308;
        case 4:
            return 0;
        case 5:
            return below(2) ? 2147483648.0 : -2147483649.0; // past an int
        case 6:
            return 1e-320;
        case 7:
            return x * (1 + 1e-9);
        default:
            return x + (below(2) ? 1 : -1);
        }
    }

    QJsonValue array(QJsonArray a, QString* what) {
        *what = QStringLiteral("array of %1").arg(a.size());
        switch (below(9)) {
        case 0:
            if (!a.isEmpty())
                a.removeLast();
            return a;
        case 1:
            if (!a.isEmpty())
                a.removeFirst();
            return a;
        case 2:
            a.append(a.isEmpty() ? QJsonValue(0) : a[below(int(a.size()))]);
            return a;
        case 3:
            a.append(0);
            return a;
        case 4:
            return QJsonArray{};
        case 5:
            if (a.size() >= 2) {
                const int i = below(int(a.size())), j = below(int(a.size()));
                const QJsonValue first = a[i];
                a[i] = a[j];
                a[j] = first;
            }
            return a;
        case 6: {
            QJsonArray reversed;
            for (qsizetype i = a.size() - 1; i >= 0; --i)
                reversed.append(a[i]);
            return reversed;
        }
        case 7: {
            // Indices shifted, a vertex moved a little or a lot: every number of the array by one amount.
            constexpr double kShifts[] = {1, -1, 1e-4, -1e-4, 1e-9, 3, -3};
            const double shift = kShifts[below(int(std::size(kShifts)))];
            for (qsizetype i = 0; i < a.size(); ++i)
                if (a[i].isDouble())
                    a[i] = a[i].toDouble() + shift;
            return a;
        }
        default: {
            const QJsonArray copy = a;
            for (const QJsonValue& v : copy)
                a.append(v);
            return a;
        }
        }
    }

    QJsonValue object(QJsonObject o, QString* what) {
        *what = QStringLiteral("object");
        switch (below(3)) {
        case 0:
            if (!o.isEmpty())
                o.remove(o.keys()[below(int(o.size()))]);
            return o;
        case 1:
            o.insert(QStringLiteral("extra"), 1);
            return o;
        default:
            return QJsonObject{};
        }
    }

    std::mt19937_64 m_random;
};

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
    for (SolidKind solidKind : solidKinds())
        QTest::newRow(solidKind->name) << solidKind;
}

void tst_FileMutants::mutants() {
    QFETCH(SolidKind, kind);
    Watchdog watchdog(kHangLimit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mutant.tovmar"));
    int accepted = 0, refused = 0;
    for (uint64_t seed : kTaskSeeds) {
        const QJsonObject base = baseFile(dir, kind, seed);
        QVERIFY(!refusedMutant(path, base));
        Mutator mutator(seed * 1000 + uint64_t(kindIndex(kind)));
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
            QVERIFY2(c.solid().shape() && c.solid() == Solid::make(*c.solid().shape()), qPrintable(how));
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
    const Construction before = w.form->construction();
    const QImage picture = w.picture()->image().copy();
    const QString title = w.form->windowTitle();
    const int depth = w.form->undoStack()->count();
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
        QVERIFY2(w.form->construction() == before, qPrintable(how));
        QCOMPARE(w.picture()->image(), picture);
        QCOMPARE(w.form->windowTitle(), title);
        QCOMPARE(w.form->filePath(), QFileInfo(good).absoluteFilePath());
        QCOMPARE(w.form->undoStack()->count(), depth);
    }
}

TOVMAR_TEST_MAIN(tst_FileMutants)
#include "tst_file_mutants.moc"
