// SPDX-License-Identifier: GPL-3.0-or-later
// A solid that only this test knows, added to the catalogue for a while: the menu, the command line, the
// worksheet and the solver take it as one of theirs, and it is gone again afterwards.
#include "test_main.h"
#include "enabled_kinds.h"
#include "metatypes.h"
#include "section_oracle.h"
#include "window_fixture.h"

#include "app/command_line.h"
#include "app/worksheet_tasks.h"
#include "geometry/school_names.h"
#include "geometry/solid_builders.h"
#include "geometry/tolerances.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>
#include <random>

namespace {
// A regular pentagonal pyramid: none of the program's solids.
const SolidDescription kExtraPyramid{
    .name = "ihlan5",
    .dimensionCount = 2,
    .defaultDimensions = {13, 20, 0},
    .make = [](const SolidDimensions& d) { return pyramid(regularPolygon(5, d[0]), d[1]); },
    .vertexNames = "ABCDEV",
    .words = {"Pravidelný päťboký ihlan", "Nový ihlan", "ihlana", "päťboký ihlan",
              "pravidelného päťbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2"}};

const SolidKind kExtraKind(kExtraPyramid);

CommandLine parsed(const QStringList& arguments) {
    return parseCommandLine(QStringList{QStringLiteral("tovmar")} + arguments);
}

// A view of a thousand pixels per unit at a slant, so that a click lands on the edge meant.
constexpr Projection kExtraView{{270, 960}, {970, -210}, {-430, -380}, {50000, 50000}, 100000, 100000};
} // namespace

class tst_ExtraSolid : public QObject {
    Q_OBJECT
  private slots:
    void addedForAWhile();
    void chosenFromTheMenu();
    void namedOnTheCommandLine();
    void onAWorksheet();
    void generatedTasksSolved_data();
    void generatedTasksSolved();
    void clickedTasksSolved();
};

// The catalogue holds the solid after the program's own while the addition lives, and no longer.
void tst_ExtraSolid::addedForAWhile() {
    const std::vector<SolidKind> before = solidKinds();
    QVERIFY(!solidKindNamed(u"ihlan5"));
    {
        const ScopedSolidKind extra(kExtraPyramid);
        QCOMPARE(solidKinds().size(), before.size() + 1);
        QVERIFY(solidKinds().back() == kExtraKind);
        QVERIFY(solidKindNamed(u"ihlan5") == kExtraKind);
    }
    QVERIFY(solidKinds() == before);
    QVERIFY(!solidKindNamed(u"ihlan5"));
}

// Its item in "Teleso" starts a task on it, named after it, with its vertices' names; "Urob celý" solves it.
void tst_ExtraSolid::chosenFromTheMenu() {
    const ScopedSolidKind extra(kExtraPyramid);
    WindowFixture w;
    auto* item = w.control<QAction>("solid_ihlan5");
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Pravidelný päťboký ihlan"));
    item->trigger();
    const Solid& solid = w.form->document().construction().solid();
    QVERIFY(solid.kind() == kExtraKind);
    QCOMPARE(solid.edgeCount(), 10);
    QString names;
    for (int v = 0; v < solid.vertexCount(); ++v)
        names += vertexName(solid, v);
    QCOMPARE(names, QStringLiteral("ABCDEV"));
    QVERIFY(item->isChecked());
    QCOMPARE(w.control<QToolButton>("newCubeButton")->text(), QStringLiteral("Nový ihlan"));
    QCOMPARE(w.form->document().undoStack()->undoText(), QStringLiteral("Nový ihlan"));

    w.clickButton("taskButton");
    QCOMPARE(w.form->document().construction().givenCount(), 3);
    w.clickButton("solveAllButton");
    QVERIFY(w.form->tutor()->sectionComplete());
}

// --solid takes its name, --help names it with its solid, and a worksheet's --solid too; gone afterwards.
void tst_ExtraSolid::namedOnTheCommandLine() {
    {
        const ScopedSolidKind extra(kExtraPyramid);
        const CommandLine line = parsed({"--solid", "ihlan5"});
        QCOMPARE(line.action, CommandLine::Action::Run);
        QVERIFY(line.solid == kExtraKind);
        QVERIFY(parsed({"--help"})
                    .output.simplified()
                    .contains(QStringLiteral("ihlan5 (pravidelný päťboký ihlan)")));
        const CommandLine sheet = parsed({"--worksheet", "a.pdf", "--seed", "1", "--solid", "ihlan5"});
        QCOMPARE(sheet.action, CommandLine::Action::Worksheet);
        QVERIFY(sheet.worksheet.solids == std::vector<SolidKind>{kExtraKind});
    }
    const CommandLine line = parsed({"--solid", "ihlan5"});
    QCOMPARE(line.action, CommandLine::Action::Error);
    QVERIFY2(line.output.startsWith(QStringLiteral("tovmar: neznáme teleso „ihlan5“")),
             qPrintable(line.output));
}

// A worksheet on it alone: every task on it and solved whole, the kinds it can have, the footer naming it.
void tst_ExtraSolid::onAWorksheet() {
    const ScopedSolidKind extra(kExtraPyramid);
    WorksheetOptions options;
    options.solids = {kExtraKind};
    options.taskCount = 8;
    options.seed = 5;
    const WorksheetTasks made = makeWorksheetTasks(options);
    QVERIFY2(made.problem.isEmpty(), qPrintable(made.problem));
    QCOMPARE(int(made.tasks.size()), 8);
    // No parallel faces: the kind of parallels is left out.
    QCOMPARE(int(made.skippedKinds), int(taskKindBit(TaskKind::Parallel)));
    for (const WorksheetTask& t : made.tasks) {
        QVERIFY(t.task.solidKind() == kExtraKind);
        Construction solution = t.solution;
        QVERIFY(Tutor(&solution).sectionComplete());
    }
    QVERIFY(worksheetSettingsLine(options, made).contains(QStringLiteral("telesá: päťboký ihlan ·")));
}

void tst_ExtraSolid::generatedTasksSolved_data() {
    QTest::addColumn<TaskKind>("kind");
    const ScopedSolidKind extra(kExtraPyramid);
    Construction probe(std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(kExtraKind))));
    const uint8_t kinds = Tutor(&probe).generator().availableTaskKinds();
    QCOMPARE(kinds, uint8_t(kAllTaskKinds & ~taskKindBit(TaskKind::Parallel)));
    for (TaskKind kind : kTaskKinds)
        if (kinds & taskKindBit(kind))
            QTest::addRow("kind %d", int(kind) + 1) << kind;
}

// "Zadanie" and "Urob celý" on it, against the section cut straight from the plane.
void tst_ExtraSolid::generatedTasksSolved() {
    QFETCH(TaskKind, kind);
    const ScopedSolidKind extra(kExtraPyramid);
    const EnabledKinds choice(kind);
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        CubeFixture f(SolidShape::defaultOf(kExtraKind), 1, 1, seed);
        f.tutor->generator().setTaskKinds(&choice);
        QVERIFY2(f.tutor->generator().generateTask(), qPrintable(QStringLiteral("seed %1").arg(seed)));
        const QString fault = solveAndCheck(f, kStepBound, NearMatch::Outline);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, %2: %3").arg(seed).arg(taskText(*f.tutor), fault)));
    }
}

// Three clicks on random edges through point entry, then "Urob celý", against the exact section.
void tst_ExtraSolid::clickedTasksSolved() {
    const ScopedSolidKind extra(kExtraPyramid);
    std::mt19937 rng(5);
    int solved = 0;
    for (int attempt = 0; solved < 300; ++attempt) {
        QVERIFY(attempt < 3000);
        CubeFixture f(SolidShape::defaultOf(kExtraKind), 1, 1);
        for (int k = 0; k < 3; ++k) {
            const Segment& edge = f.tutor->view().edge(std::uniform_int_distribution<int>(0, 9)(rng));
            const Vector3 p =
                edge.a() + (edge.b() - edge.a()) * std::uniform_real_distribution<double>(0, 1)(rng);
            f.tutor->entry().placePoint(kExtraView.toScreen(p), kExtraView);
        }
        if (!f.tutor->hasThreePoints() || sectionOf(*f.tutor).nearVertex)
            continue;
        const QString fault = solveAndCheck(f, kStepBound, NearMatch::Sides);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(taskText(*f.tutor), fault)));
        ++solved;
    }
}

TOVMAR_TEST_MAIN(tst_ExtraSolid)
#include "tst_extra_solid.moc"
