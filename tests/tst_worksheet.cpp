// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the worksheet's PDF as a reader gets it, read back with poppler's pdftotext, pdfinfo and pdftoppm:
// the pages and their footers, each task's sentence and where its points lie (the ratios measured on the
// solid), the key's steps in words, nothing drawn over anything else, the same sheet again from the same
// seed, and the kinds.
#include "test_main.h"
#include "poppler.h"
#include "solid_kinds.h"
#include "app/worksheet.h"
#include "construction/construction_record.h"
#include "construction/step_words.h"
#include "construction/task_words.h"
#include "construction/given_clearance.h"
#include "geometry/school_names.h"
#include "platform/picture.h"
#include "scene/scene.h"
#include "tutor/tutor.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {
// Takes the number from the "Pages:" line of pdfinfo. Without that line the result is -1, which no
// expected page count equals and which makes a loop over the pages run zero times.
int sheetPages(const QString& pdf) {
    const QString info = QString::fromUtf8(popplerOutput(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// One page's text (from 1); raw: in the order drawn, else laid out as on paper.
QString sheetPageText(const QString& pdf, int page, bool raw = false) {
    // The same number after -f and -l picks a single page, and the closing "-" sends the text to
    // standard output instead of a file.
    return QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"),
                                           {raw ? QStringLiteral("-raw") : QStringLiteral("-layout"),
                                            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                            QString::number(page), pdf, QStringLiteral("-")}));
}

// Wrapped lines joined again: the words as one line of single spaces.
QString sheetFlat(const QString& text) {
    // Also trims the ends. Text that is searched for in a flattened page has to be flattened as
    // well, or a double space or line break in it would prevent the match.
    return text.simplified();
}

// The kinds are a bit mask with one bit for each kind of task. The defaults give a sheet with a
// key and every kind allowed.
WorksheetOptions sheetOptions(std::vector<SolidKind> solids, int tasks, uint32_t seed, bool key = true,
                              uint8_t kinds = kAllTaskKinds) {
    WorksheetOptions options;
    options.solids = std::move(solids);
    options.taskCount = tasks;
    options.seed = seed;
    options.answerKey = key;
    options.kinds = kinds;
    return options;
}

// The vertex of the solid by its name.
int sheetVertexNamed(const Solid& solid, const QString& name) {
    // Names are compared one by one; a name the solid does not have gives -1, which callers have
    // to check before using it as an index.
    for (int v = 0; v < solid.vertexCount(); ++v)
        if (vertexName(solid, v) == name)
            return v;
    return -1;
}
} // namespace

class tst_Worksheet : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void pagesAndFooters_data();
    void pagesAndFooters();
    void tasksAsPrinted();
    void keyHasEveryStep();
    void nothingOverlaps();
    void sameSeedSameSheet();
    void tasksReadTrue();
    void kindsSpreadOverSolids_data();
    void kindsSpreadOverSolids();
    void nothingPossible();
    void unwritableFile();

  private:
    // Removed with its contents when the test object is destroyed. Tests write under file names of
    // their own, so one cannot read a sheet left by another.
    QTemporaryDir dir;
};

void tst_Worksheet::initTestCase() {
    // When this check fails, Qt Test runs none of the tests, so missing tools give one clear
    // message instead of a failure in each test.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext, pdfinfo and pdftoppm come with poppler-utils");
}

void tst_Worksheet::pagesAndFooters_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("taskPages");
    QTest::addColumn<QString>("kinds"); // that the sheet holds
    // The task pages are the tasks divided by six, rounded up: 12 need 2, 7 also need 2, and 24
    // need 4.
    QTest::newRow("12 with key") << 12 << true << 2 << "1, 2, 3, 4";
    QTest::newRow("12 without key") << 12 << false << 2 << "1, 2, 3, 4";
    QTest::newRow("1 with key") << 1 << true << 1 << "1";
    QTest::newRow("7 without key") << 7 << false << 2 << "1, 2, 3, 4";
    QTest::newRow("24 with key") << 24 << true << 4 << "1, 2, 3, 4";
}

void tst_Worksheet::pagesAndFooters() {
    QFETCH(int, tasks);
    QFETCH(bool, key);
    QFETCH(int, taskPages);
    QFETCH(QString, kinds);
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    const Worksheet sheet(sheetOptions({kindNamed("kocka"), kindNamed("ihlan")}, tasks, 12345, key));
    // An empty string means the file was written; otherwise write() returns the reason as text.
    QCOMPARE(sheet.write(path), QString());
    const int pages = sheetPages(path);
    // How long the key gets depends on the steps of its solutions, so only its presence is
    // checked. Without a key the count must be exact.
    if (key)
        QVERIFY2(pages > taskPages, qPrintable(QString::number(pages)));
    else
        QCOMPARE(pages, taskPages);
    // The footer repeats what the sheet was made from: the seed, the solids, the kinds it holds
    // and the number of tasks. It is expected on the key's pages too.
    const QString settings =
        QStringLiteral("Semienko 12345 · telesá: kocka, štvorboký ihlan · typy: %1 · úloh: %2")
            .arg(kinds)
            .arg(tasks);
    for (int page = 1; page <= pages; ++page) {
        const QString text = sheetPageText(path, page);
        QVERIFY2(text.contains(QStringLiteral("Strana %1 / %2").arg(page).arg(pages)), qPrintable(text));
        QVERIFY2(text.contains(settings), qPrintable(text));
        const QString heading =
            page <= taskPages ? QStringLiteral("Pracovný list: rezy telies") : QStringLiteral("Výsledky");
        QVERIFY2(text.trimmed().startsWith(heading), qPrintable(text));
        // Six tasks to a task page, numbered on.
        if (page <= taskPages)
            for (int task = (page - 1) * 6 + 1; task <= std::min(tasks, page * 6); ++task)
                QVERIFY(text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\.\\s").arg(task))));
    }
}

// Each task's sentence and the three lines that place its points, read from the PDF; each ratio measured from
// the named vertices lands on the given point's position.
void tst_Worksheet::tasksAsPrinted() {
    // Twelve tasks at six to a page fill pages 1 and 2. The sheet has no key, so each sentence is
    // printed once and the matches can be counted.
    const QString path = dir.filePath(QStringLiteral("tasks.pdf"));
    const Worksheet sheet(
        sheetOptions({kindNamed("kocka"), kindNamed("hranol6"), kindNamed("ihlan")}, 12, 4321, false));
    QCOMPARE(sheet.write(path), QString());
    // The sentence may wrap (the hexagonal prism's is long): the text as one line.
    const QString text =
        sheetFlat(sheetPageText(path, 1, true) + QLatin1Char(' ') + sheetPageText(path, 2, true));
    // One line placing a point, in either form: the midpoint of an edge, or a ratio of two lengths
    // with single digits. The outer brackets make the whole line one captured group.
    const QString place =
        QStringLiteral("([A-Z] je stred hrany [A-Z]{2}\\.|\\|[A-Z]{2}\\| : \\|[A-Z]{2}\\| = \\d : \\d\\.)");
    // arg() replaces all three %1 with the place pattern. The groups are then 1 for the solid, 2
    // for its vertices, 3 for the plane, and 4 to 6 for the three lines.
    const QRegularExpression printedTask(
        QStringLiteral("Zostrojte rez (\\S+) ([A-Z]+) rovinou ([A-Z]{3})\\. %1 %1 %1").arg(place));
    const QRegularExpression midpoint(QStringLiteral("^([A-Z]) je stred hrany ([A-Z])([A-Z])\\.$"));
    const QRegularExpression ratio(
        QStringLiteral("^\\|([A-Z])([A-Z])\\| : \\|([A-Z])([A-Z])\\| = (\\d) : (\\d)\\.$"));
    int task = 0;
    // Matches come in the order of the text, so the counter doubles as the index of the task in
    // the sheet.
    for (auto it = printedTask.globalMatch(text); it.hasNext(); ++task) {
        const QRegularExpressionMatch set = it.next();
        QVERIFY(task < int(sheet.tasks().tasks.size()));
        const Construction& c = sheet.tasks().tasks[size_t(task)].task;
        QCOMPARE(set.captured(1) + QLatin1Char(' ') + set.captured(2), solidWithVertices(c.solid()));
        for (int i = 0; i < 3; ++i) {
            const QString line = set.captured(4 + i);
            QString point, first, second;
            double along = 0;
            if (const QRegularExpressionMatch m = midpoint.match(line); m.hasMatch()) {
                // A midpoint is treated as the ratio 1 : 1, which puts the point at 0.5 of the
                // edge.
                point = m.captured(1), first = m.captured(2), second = m.captured(3), along = 0.5;
            } else if (const QRegularExpressionMatch r = ratio.match(line); r.hasMatch()) {
                QCOMPARE(r.captured(2), r.captured(3)); // |AK| : |KE|
                point = r.captured(2), first = r.captured(1), second = r.captured(4);
                // Turns the ratio into a share of the whole edge, measured from its first vertex:
                // 1 : 2 gives 1 / (1 + 2), a third of the way.
                along = r.captured(5).toDouble() / (r.captured(5).toDouble() + r.captured(6).toDouble());
            } else {
                QFAIL(qPrintable(QStringLiteral("task %1: \"%2\"").arg(task + 1).arg(line)));
            }
            // The lines follow the letters of the plane: for a plane KLM the first line places K,
            // the second L and the third M.
            QCOMPARE(point, set.captured(3).mid(i, 1));
            QVERIFY(first < second); // the edge's first vertex by name
            const int a = sheetVertexNamed(c.solid(), first), b = sheetVertexNamed(c.solid(), second);
            QVERIFY(a >= 0 && b >= 0);
            // Walks from the first vertex towards the second by the printed share, so the position
            // comes from the words alone and can be compared with the one the task holds.
            const Vector3 printed = c.solid().vertex(a) + (c.solid().vertex(b) - c.solid().vertex(a)) * along;
            QVERIFY2(distance(printed, c.sectionPoint(i).position) < 1e-9,
                     qPrintable(QStringLiteral("task %1: %2").arg(task + 1).arg(line)));
        }
    }
    // Without this count, a pattern that matched nothing would skip the loop and the test would
    // pass.
    QCOMPARE(task, 12);
}

void tst_Worksheet::keyHasEveryStep() {
    const QString path = dir.filePath(QStringLiteral("key.pdf"));
    const Worksheet sheet(
        sheetOptions({kindNamed("kocka"), kindNamed("kvader"), kindNamed("hranol3")}, 12, 99));
    QCOMPARE(sheet.write(path), QString());
    QString key;
    // The key follows straight after the task pages, so its first page is one past their number.
    for (int page = sheet.taskPageCount() + 1; page <= sheetPages(path); ++page)
        key += sheetPageText(path, page, true) + QLatin1Char('\n');
    key = sheetFlat(key);
    // Place of the last match in the key. Each search starts there, so text found only earlier on
    // the page counts as missing and the order is checked along with the words. A failed search
    // gives -1, which is caught before the next one uses it.
    int from = 0;
    for (const WorksheetTask& t : sheet.tasks().tasks) {
        QVERIFY(t.solution.steps().size() >= 2);
        // In order, whole: a task's words are never cut off at its cell's edge.
        from = int(key.indexOf(sheetFlat(taskSentence(t.task)), from));
        QVERIFY(from >= 0);
        // The record written down, every line in order, ending with the section's shape.
        const QStringList record = constructionRecord(t.solution);
        QVERIFY(record.size() >= 2);
        QVERIFY2(record.last().startsWith(QStringLiteral("rez: ")), qPrintable(record.last()));
        for (qsizetype s = 0; s < record.size(); ++s) {
            // The printed steps are numbered from 1 within each task, while the record's lines are
            // counted from 0.
            const QString words = sheetFlat(QStringLiteral("%1. %2").arg(s + 1).arg(record[s]));
            from = int(key.indexOf(words, from));
            QVERIFY2(from >= 0, qPrintable(words));
        }
    }
}

// No word of any page lies on another, and every word lies on its page inside the margins.
void tst_Worksheet::nothingOverlaps() {
    const QString path = dir.filePath(QStringLiteral("overlap.pdf"));
    std::vector<SolidKind> all;
    for (SolidKind solidKind : solidKinds())
        all.push_back(solidKind);
    const Worksheet sheet(sheetOptions(all, 24, 2024));
    QCOMPARE(sheet.write(path), QString());
    // With -bbox, pdftotext writes each word with the corners of its box in points, measured from
    // the top left of the page.
    const QString boxes = QString::fromUtf8(
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // The piece before the first page tag is the document's header, so page p is at index p and
    // the number of pages is one less than the number of pieces.
    const QStringList pages = boxes.split(QStringLiteral("<page "));
    QCOMPARE(pages.size() - 1, sheet.pageCount());
    // 15 mm in points: 15 / 25.4 * 72 is about 42.5.
    constexpr double kMargin = 15 / 25.4 * 72; // points
    for (int p = 1; p < pages.size(); ++p) {
        QList<QPair<QRectF, QString>> words;
        for (auto it = word.globalMatch(pages[p]); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            // 595 by 842 points is an A4 page. One point of slack on each side allows for boxes
            // that reach slightly past the letters.
            QVERIFY2(box.left() > kMargin - 1 && box.right() < 595 - kMargin + 1 && box.top() > kMargin - 1 &&
                         box.bottom() < 842 - kMargin + 1,
                     qPrintable(QStringLiteral("page %1: %2").arg(p).arg(m.captured(5))));
            // A glyph's box reaches a little past its neighbours' (ascent and descent): a point of slack.
            const QRectF core = box.adjusted(0.5, 1, -0.5, -1);
            // Each word is compared with the words before it on the same page, so every pair is
            // checked once; the list starts empty on each page.
            for (const auto& [other, text] : words)
                QVERIFY2(
                    !core.intersects(other.adjusted(0.5, 1, -0.5, -1)),
                    qPrintable(QStringLiteral("page %1: \"%2\" on \"%3\"").arg(p).arg(m.captured(5), text)));
            words.append({box, m.captured(5)});
        }
    }
}

// Seeds 1–8 on every solid: no given point is drawn beside an edge it is not on or near a vertex it is not
// at, and a key's picture, framed, holds every point its steps drew through (those outside the solid too).
void tst_Worksheet::tasksReadTrue() {
    std::vector<SolidKind> all;
    for (SolidKind solidKind : solidKinds())
        all.push_back(solidKind);
    // Counts the points that the default view leaves out, over all seeds. It shows at the end that
    // the check after framing had something to prove.
    int outside = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        const WorksheetTasks made = makeWorksheetTasks(sheetOptions(all, 12, seed));
        QCOMPARE(int(made.tasks.size()), 12);
        for (const WorksheetTask& t : made.tasks) {
            // A copy, because the scene takes a pointer it may write through and the task in the
            // list is const.
            Construction task = t.task;
            MemoryPicture taskPicture(400, 400);
            // The scene works here without tool buttons and without a text display; only its
            // projection is needed.
            Scene taskScene(&taskPicture, {}, nullptr, &task);
            taskScene.setViewKind(ViewKind::School);
            taskScene.fitViewToSolid();
            QVERIFY2(givenPointsClear(task, taskScene.view().projection()),
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(taskSentence(task))));

            Construction key = t.solution;
            MemoryPicture keyPicture(480, 400);
            Scene keyScene(&keyPicture, {}, nullptr, &key);
            keyScene.setViewKind(ViewKind::School);
            keyScene.fitViewToSolid();
            // Holds the scene by reference and reads the view at each call, so the same check
            // serves before and after framing. It asks for 20 pixels free on every side, the
            // margin given to frameConstruction below, with a little room for rounding.
            const auto inside = [&keyScene](Vector3 p) {
                const Vector2 s = keyScene.view().toScreen(p);
                return s.x >= 20 - 1e-9 && s.y >= 20 - 1e-9 &&
                       s.x <= keyScene.view().projection().maxX - 20 + 1e-9 &&
                       s.y <= keyScene.view().projection().maxY - 20 + 1e-9;
            };
            const std::vector<Vector3> used = framedPoints(key);
            // Has to be counted before the next call, which changes the view so that the points
            // fit.
            outside += int(std::count_if(used.begin(), used.end(), [&](Vector3 p) { return !inside(p); }));
            keyScene.frameConstruction(20);
            for (const Vector3& p : used)
                QVERIFY2(inside(p),
                         qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(taskSentence(key))));
        }
    }
    QVERIFY(outside > 0); // the unframed default view does leave some out: the framing is what holds them
}

void tst_Worksheet::sameSeedSameSheet() {
    const WorksheetOptions options = sheetOptions({kindNamed("kocka"), kindNamed("stvorsten")}, 8, 777);
    const QString first = dir.filePath(QStringLiteral("first.pdf")),
                  second = dir.filePath(QStringLiteral("second.pdf")),
                  other = dir.filePath(QStringLiteral("other.pdf"));
    // Two separate worksheets from equal options, so nothing left over in one object can make the
    // second file match the first.
    QCOMPARE(Worksheet(options).write(first), QString());
    QCOMPARE(Worksheet(options).write(second), QString());
    WorksheetOptions otherSeed = options;
    otherSeed.seed = 778;
    QCOMPARE(Worksheet(otherSeed).write(other), QString());
    const int pages = sheetPages(first);
    QCOMPARE(sheetPages(second), pages);
    // The words are compared first, which gives a readable difference; the drawings need the
    // rendered pages below.
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(sheetPageText(second, page), sheetPageText(first, page));
    // Renders each page to a PNG at 50 dots per inch, enough to compare and quick to make.
    // pdftoppm adds the page number to the given name, as in first-1.png; the names read back have
    // no leading zero, which fits a sheet of fewer than ten pages.
    auto render = [this](const QString& pdf, const QString& name) {
        popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"),
                                                   QStringLiteral("-png"), pdf, dir.filePath(name)});
    };
    render(first, QStringLiteral("first"));
    render(second, QStringLiteral("second"));
    render(other, QStringLiteral("other"));
    bool anyDiffers = false;
    for (int page = 1; page <= pages; ++page) {
        const QImage a(dir.filePath(QStringLiteral("first-%1.png").arg(page)));
        const QImage b(dir.filePath(QStringLiteral("second-%1.png").arg(page)));
        const QImage c(dir.filePath(QStringLiteral("other-%1.png").arg(page)));
        // Two images that failed to load would compare equal, so the first is checked. The
        // comparison after it then proves that the second was loaded too.
        QVERIFY(!a.isNull());
        QVERIFY2(a == b, qPrintable(QStringLiteral("page %1").arg(page)));
        // One differing page is enough: another seed need not change each of them.
        anyDiffers = anyDiffers || a != c;
    }
    QVERIFY(anyDiffers); // the pictures do depend on the seed
}

void tst_Worksheet::kindsSpreadOverSolids_data() {
    QTest::addColumn<QStringList>("solids");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QList<int>>("expected"); // how many tasks of each kind, easiest first
    QTest::addColumn<int>("skipped");
    // The kinds are a mask in which 15 sets all four bits, and the expected counts add up to the
    // number of tasks.
    QTest::newRow("cube, 12, all kinds") << QStringList{"kocka"} << 12 << 15 << QList<int>{3, 3, 3, 3} << 0;
    QTest::newRow("cube and pyramid, 10")
        << QStringList{"kocka", "ihlan"} << 10 << 15 << QList<int>{3, 2, 3, 2} << 0;
    // The skipped kinds are a mask as well: 10 is binary 1010, the second and fourth kinds, the
    // same two that get no task. Their share goes to the kinds that remain, so there are still six
    // tasks.
    QTest::newRow("tetrahedron: no parallels, no skew triple")
        << QStringList{"stvorsten"} << 6 << 15 << QList<int>{3, 0, 3, 0} << 10;
    QTest::newRow("triangular pyramid: no parallels, no skew triple")
        << QStringList{"ihlan3"} << 6 << 15 << QList<int>{3, 0, 3, 0} << 10;
    // Only the cube can have the parallel and skew tasks: the pyramid still gets the others.
    QTest::newRow("cube and pyramid, 4")
        << QStringList{"kocka", "ihlan"} << 4 << 15 << QList<int>{1, 1, 1, 1} << 0;
    // The mask 0b1010 allows only the second and fourth kinds. Three tasks do not divide evenly,
    // and the easier kind gets the extra one. Nothing counts as skipped, since the other kinds
    // were not asked for.
    QTest::newRow("two kinds, 3 tasks") << QStringList{"kocka"} << 3 << 0b1010 << QList<int>{0, 2, 0, 1} << 0;
    QTest::newRow("the new solids, 8")
        << QStringList{"hranol5", "ihlan6", "zrezany"} << 8 << 15 << QList<int>{2, 2, 2, 2} << 0;
}

void tst_Worksheet::kindsSpreadOverSolids() {
    QFETCH(QStringList, solids);
    QFETCH(int, tasks);
    QFETCH(int, kinds);
    QFETCH(QList<int>, expected);
    QFETCH(int, skipped);
    std::vector<SolidKind> chosen;
    for (const QString& s : solids)
        chosen.push_back(kindNamed(qPrintable(s)));
    // The seed is fixed so that each run checks the same tasks. No PDF is needed, as the choice is
    // made before anything is drawn.
    const WorksheetTasks made = makeWorksheetTasks(sheetOptions(chosen, tasks, 31, false, uint8_t(kinds)));
    QCOMPARE(int(made.tasks.size()), tasks);
    QCOMPARE(int(made.skippedKinds), skipped);
    // Four zeros, one for each kind, indexed by the number of the kind.
    QList<int> counted(4, 0);
    int previous = 0;
    QSet<QString> solidsUsed;
    for (const WorksheetTask& t : made.tasks) {
        ++counted[int(t.kind)];
        QVERIFY(int(t.kind) >= previous); // easiest first
        previous = int(t.kind);
        solidsUsed.insert(QLatin1String(t.task.solidKind()->name));
        // Three points fix the plane of the section, so each task has to give exactly that many.
        QCOMPARE(t.task.givenCount(), 3);
    }
    QCOMPARE(counted, expected);
    // The set holds each name once, so its size equals the number of chosen solids only when none
    // was left out.
    QCOMPARE(solidsUsed.size(), solids.size()); // every chosen solid has tasks
}

void tst_Worksheet::nothingPossible() {
    const QString path = dir.filePath(QStringLiteral("none.pdf"));
    // Asks a tetrahedron for just the two kinds that the table above expects it to skip, so no
    // task can be made at all.
    const Worksheet sheet(sheetOptions({kindNamed("stvorsten")}, 12, 5, true,
                                       taskKindBit(TaskKind::Parallel) | taskKindBit(TaskKind::Skew)));
    QCOMPARE(sheet.problem(),
             QStringLiteral("Žiadny zo zvolených typov úloh sa na zvolených telesách nedá zadať."));
    // write() has to hand back the same message and stop before creating a file, so no empty sheet
    // is left behind.
    QCOMPARE(sheet.write(path), sheet.problem());
    QVERIFY(!QFile::exists(path));
}

void tst_Worksheet::unwritableFile() {
    // The folder does not exist and must not be created for the caller. The test asks only for
    // some reason and no file, not for particular words.
    const QString path = dir.filePath(QStringLiteral("missing-folder/sheet.pdf"));
    const QString why = Worksheet(sheetOptions({kindNamed("kocka")}, 2, 5)).write(path);
    QVERIFY(!why.isEmpty());
    QVERIFY(!QFile::exists(path));
}

TOVMAR_TEST_MAIN(tst_Worksheet)
#include "tst_worksheet.moc"
