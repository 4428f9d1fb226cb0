// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each kind of argument list makes the program do, and what it prints.
#include "test_main.h"
#include "solid_kinds.h"
#include "app/command_line.h"
#include "instructions/text_files.h"

#include <QRegularExpression>
#include <QTest>

using Action = CommandLine::Action;
// Makes Action known to Qt's meta-type system, through which the columns of the test tables are
// stored and fetched. The macro has to stand outside the class, at namespace scope.
Q_DECLARE_METATYPE(CommandLine::Action)

class tst_CommandLine : public QObject {
    Q_OBJECT
  private slots:
    void parse_data();
    void parse();
    void helpInSlovak();
    void solidOption_data();
    void solidOption();
    void testOption_data();
    void testOption();
    void viewOption_data();
    void viewOption();
    void checkTextsReport_data();
    void checkTextsReport();
    void worksheetOptions_data();
    void worksheetOptions();
    void classTestOptions_data();
    void classTestOptions();
};

void tst_CommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // True in the rows where the options not recognised are Qt's own; one foreign option among
    // them, as in "Qt's option and an unknown one", makes it false.
    QTest::addColumn<bool>("mayBeQtOptions");
    QTest::addColumn<QString>("output"); // a regular expression the whole output must match

    QTest::newRow("nothing") << QStringList{} << Action::Run << false << "";
    // The file is accepted for the desktop entry's %f but not opened yet: nothing is said about it.
    QTest::newRow("a file") << QStringList{"uloha.tovmar"} << Action::Run << false << "";
    // The square brackets are escaped because they are literal text here, and (.|\n)* is used
    // because a plain dot does not match a line break. Between the usage line and --check-texts
    // the wording is left free.
    const QString help = "Použitie: tovmar \\[voľby\\] \\[súbor\\]\\n(.|\\n)*--check-texts(.|\\n)*";
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << false << help;
    QTest::newRow("-h") << QStringList{"-h"} << Action::Help << false << help;
    // Help wins over a file, but not over an unknown option: "--help --bogus" below is an error.
    QTest::newRow("help wins over a file")
        << QStringList{"x.tovmar", "--help"} << Action::Help << false << help;
    // Digits are matched by pattern, so a new version number does not break the rows.
    const QString version = "tovmar \\d+\\.\\d+\\.\\d+\\n";
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << false << version;
    QTest::newRow("-v") << QStringList{"-v"} << Action::Version << false << version;
    QTest::newRow("--check-texts") << QStringList{"--check-texts"} << Action::CheckTexts << false << "";
    // A single dash must be read as one long option. Taken as a bundle of short ones, these
    // letters would contain -h.
    QTest::newRow("-check-texts, as Qt writes options")
        << QStringList{"-check-texts"} << Action::CheckTexts << false << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Error << false
                                    << "tovmar: neznáma voľba „bogus“.\\nSkúste „tovmar --help“.\\n";
    // The first .* takes the rest of the message's line and the second the hint's line, so the row
    // fixes the option's name and the number of lines, not the hint's wording.
    QTest::newRow("unknown option beside --help") << QStringList{"--help", "--bogus"} << Action::Error
                                                  << false << "tovmar: neznáma voľba „bogus“.*\\n.*\\n";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Action::Error << false << "tovmar: neznáma voľba „x“.*\\n.*\\n";
    // Several unknown options share one message in the plural, named without dashes and in the
    // order given.
    QTest::newRow("two unknown options") << QStringList{"--bogus", "-x"} << Action::Error << false
                                         << "tovmar: neznáme voľby: bogus, x.\\nSkúste „tovmar --help“.\\n";
    // The option is known here, so the message speaks of the value and not of an unknown option.
    QTest::newRow("a value for an option without one")
        << QStringList{"--version=2"} << Action::Error << false
        << "tovmar: voľba „--version“ nemá hodnotu.\\nSkúste „tovmar --help“.\\n";
    // Some output is required, but its wording is left open: (.|\n)+ matches whatever is not
    // empty.
    QTest::newRow("Qt's option") << QStringList{"-platform", "offscreen"} << Action::Error << true
                                 << "(.|\\n)+";
    // A known option beside Qt's own changes nothing: the result is still an error that may be
    // Qt's, not CheckTexts.
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--style", "fusion", "--check-texts"} << Action::Error << true << "(.|\\n)+";
    QTest::newRow("Qt's option and an unknown one")
        << QStringList{"-platform", "offscreen", "--bogus"} << Action::Error << false << ".*bogus.*\\n.*\\n";
    QTest::newRow("two files")
        << QStringList{"a.tovmar", "b.tovmar"} << Action::Error << false
        << "tovmar: otvoriť sa dá len jeden súbor, nie 2.\\nSkúste „tovmar --help“.\\n";
}

void tst_CommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    // The first entry stands for the program's own path, as in argv, and is not taken as an
    // argument; without it the first real argument would be swallowed.
    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);

    QTEST(line.action, "action");
    QTEST(line.mayBeQtOptions, "mayBeQtOptions");
    // Anchoring makes the pattern cover the whole output, so an empty pattern accepts only empty
    // output. Unanchored, it would match whatever was printed.
    const QRegularExpression expected(QRegularExpression::anchoredPattern(output));
    QVERIFY2(expected.match(line.output).hasMatch(), qPrintable(line.output));
}

// Every option and the file argument are named with a Slovak description; nothing of Qt's English is left,
// and the lines fit a terminal as Qt's own help does.
void tst_CommandLine::helpInSlovak() {
    const QString help = parseCommandLine({"/usr/bin/tovmar", "--help"}).output;
    const QStringList lines = help.split('\n');
    for (const char* line : {"Voľby:", "Argumenty:"})
        QVERIFY2(lines.contains(line), line);
    // Gives lines.end() when no line starts so; callers must check that before they dereference
    // it.
    const auto startingWith = [&lines](const QString& start) {
        return std::find_if(lines.begin(), lines.end(),
                            [&start](const QString& line) { return line.startsWith(start); });
    };
    // The blank at the end of each entry is part of the check: the name and its value's
    // placeholder must stop there, so a longer option with the same beginning does not pass for
    // it.
    const QStringList entries = {"  -h, --help ",
                                 "  -v, --version ",
                                 "  --check-texts ",
                                 "  --solid <teleso> ",
                                 "  --test ",
                                 "  --worksheet <súbor.pdf> ",
                                 "  --tasks <počet> ",
                                 "  --seed <číslo> ",
                                 "  --kinds <typy> ",
                                 "  --no-key ",
                                 "  --class-test <súbor.tovmar> ",
                                 "  --same-task ",
                                 "  --results <priečinok> ",
                                 "  --csv <súbor.csv> ",
                                 "  súbor "};
    QVERIFY(startingWith(entries[0]) != lines.end());
    // The column is not a fixed number but is measured on the line of --help, whose description
    // has to begin with "Vypíše". The check above makes sure that there is such a line to measure.
    const qsizetype column = startingWith(entries[0])->indexOf("Vypíše");
    for (const QString& entry : entries) {
        const auto found = startingWith(entry);
        QVERIFY2(found != lines.end(), qPrintable(entry));
        // Each description starts in the same column.
        QVERIFY2(found->at(column - 1) == ' ' && found->at(column).isLetter(), qPrintable(*found));
    }
    // --solid names every solid of the menu with what it is.
    for (SolidKind kind : solidKinds()) {
        // The menu writes the solid's name with a capital, the help in brackets with a small
        // letter, so the first letter is lowered before the search. simplified() below turns line
        // breaks and runs of blanks into single blanks, so a name wrapped onto the next line is
        // still found.
        QString solid = kind.menuText();
        solid[0] = solid[0].toLower();
        QVERIFY2(help.simplified().contains(QStringLiteral("%1 (%2)").arg(QLatin1String(kind->name), solid)),
                 kind->name);
    }
    for (const char* english : {"Usage", "Options", "Arguments", "Display", "file]"})
        QVERIFY2(!help.contains(english), english);
    // Measured in UTF-16 units, not in bytes, so an accented Slovak letter such as š counts once.
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 79, qPrintable(line));
    // The description closes the text with exactly one line break: a blank line after it would
    // fail here.
    QVERIFY(help.endsWith("sa otvorí.\n"));
}

void tst_CommandLine::solidOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("solid"); // the solid's name, empty for none
    QTest::addColumn<QString>("output");

    // One row for each kind the helper lists, so a kind added there is tested without a new row
    // here.
    for (SolidKind kind : solidKinds())
        QTest::addRow("%s", kind->name)
            << QStringList{"--solid", kind->name} << Action::Run << QString::fromLatin1(kind->name) << "";
    QTest::newRow("with '=', and a file")
        << QStringList{"--solid=kvader", "a.tovmar"} << Action::Run << "kvader"
        << "";
    QTest::newRow("one dash, as Qt writes options")
        << QStringList{"-solid", "stvorsten"} << Action::Run << "stvorsten"
        << "";
    // Without a worksheet a repeated --solid replaces the earlier one; worksheetOptions_data()
    // shows that a sheet gathers them instead.
    QTest::newRow("the last one counts")
        << QStringList{"--solid", "kocka", "--solid", "hranol6"} << Action::Run << "hranol6"
        << "";
    // The name "vlastne" gets the same message as a name that does not exist.
    QTest::newRow("a file's own solid is no choice")
        << QStringList{"--solid", "vlastne"} << Action::Error << ""
        << "tovmar: neznáme teleso „vlastne“, možné sú: " + solidNameList() + ".\nSkúste „tovmar --help“.\n";
    const QString names = solidNameList();
    QTest::newRow("an unknown solid")
        << QStringList{"--solid", "koleso"} << Action::Error << ""
        << "tovmar: neznáme teleso „koleso“, možné sú: " + names + ".\nSkúste „tovmar --help“.\n";
    // Names are compared with case: "Kocka" is refused though "kocka" is a solid.
    QTest::newRow("a name in capitals")
        << QStringList{"--solid", "Kocka"} << Action::Error << ""
        << "tovmar: neznáme teleso „Kocka“, možné sú: " + names + ".\nSkúste „tovmar --help“.\n";
    // A missing value is told with the list of names as well, where --view below just says that it
    // wants a value.
    QTest::newRow("no name") << QStringList{"--solid"} << Action::Error << ""
                             << "tovmar: voľba „--solid“ chce názov telesa: " + names +
                                    ".\nSkúste „tovmar --help“.\n";
    // Another option's value after a good --solid=… is still told as that option's mistake.
    QTest::newRow("a value for --version beside --solid=")
        << QStringList{"--solid=ihlan", "--version=2"} << Action::Error << ""
        << "tovmar: voľba „--version“ nemá hodnotu.\nSkúste „tovmar --help“.\n";
}

void tst_CommandLine::solidOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, solid);

    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);

    QTEST(line.action, "action");
    QTEST(line.output, "output");
    // Checks both directions: a chosen solid must be there, and a failed line must leave none. In
    // the row with --solid=ihlan and --version=2 the solid is good, and still nothing may be set.
    QCOMPARE(line.solid.has_value(), !solid.isEmpty());
    if (line.solid)
        QCOMPARE(QLatin1String((*line.solid)->name), solid);
}

void tst_CommandLine::testOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("test");

    QTest::newRow("--test") << QStringList{"--test"} << Action::Run << true;
    // Here too a single dash means the long option, and the flag stands beside a file and a solid
    // without changing the action.
    QTest::newRow("one dash, with a file and a solid")
        << QStringList{"-test", "uloha.tovmar", "--solid", "ihlan"} << Action::Run << true;
    QTest::newRow("without it") << QStringList{"uloha.tovmar"} << Action::Run << false;
    QTest::newRow("a value for it") << QStringList{"--test=ano"} << Action::Error << false;
    // With help the flag is not passed on, though it was given: the expected value is false.
    QTest::newRow("--help wins") << QStringList{"--test", "--help"} << Action::Help << false;
}

void tst_CommandLine::testOption() {
    QFETCH(QStringList, arguments);
    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);
    QTEST(line.action, "action");
    QTEST(line.test, "test");
}

void tst_CommandLine::viewOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("view"); // ViewKind, -1 for none
    QTest::addColumn<QString>("output");

    QTest::newRow("school") << QStringList{"--view", "school"} << Action::Run << int(ViewKind::School) << "";
    QTest::newRow("turned, with '=' and a file")
        << QStringList{"--view=turned", "a.tovmar"} << Action::Run << int(ViewKind::Turned) << "";
    // No view given is a state of its own, not the school view: the optional stays empty.
    QTest::newRow("without it") << QStringList{"a.tovmar"} << Action::Run << -1 << "";
    QTest::newRow("an unknown view")
        << QStringList{"--view", "skolsky"} << Action::Error << -1
        << "tovmar: neznámy pohľad „skolsky“, možné sú: school, turned.\nSkúste „tovmar --help“.\n";
    QTest::newRow("no value") << QStringList{"--view"} << Action::Error << -1
                              << "tovmar: voľba „--view“ chce hodnotu.\nSkúste „tovmar --help“.\n";
}

void tst_CommandLine::viewOption() {
    QFETCH(QStringList, arguments);
    QFETCH(int, view);
    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);
    QTEST(line.action, "action");
    QTEST(line.output, "output");
    // The -1 of the table stands for an empty optional. This works as long as the values of
    // ViewKind are not negative.
    QCOMPARE(line.view.has_value(), view >= 0);
    if (line.view)
        QCOMPARE(int(*line.view), view);
}

void tst_CommandLine::checkTextsReport_data() {
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<QString>("report");

    // Nothing missing and nothing unreadable gives an empty report, although the set still has its
    // folders.
    QTest::newRow("complete") << QStringList{} << QStringList{} << "";
    // One line for each missing text, in the order of the list, and then the folders searched,
    // once.
    QTest::newRow("two missing") << QStringList{"oznac.txt", "help.txt"} << QStringList{}
                                 << "tovmar: text inštrukcií sa nenašiel: oznac.txt\n"
                                    "tovmar: text inštrukcií sa nenašiel: help.txt\n"
                                    "tovmar: prehľadané priečinky: /tmp/a, /usr/share/tovmar\n";
    // Found but unreadable: the folders are not the question.
    QTest::newRow("unreadable") << QStringList{} << QStringList{"/tmp/a/zadal.txt"}
                                << "tovmar: text inštrukcií sa nedá prečítať: /tmp/a/zadal.txt\n";
}

void tst_CommandLine::checkTextsReport() {
    QFETCH(QStringList, missing);
    QFETCH(QStringList, unreadable);
    // The set is filled by hand, so no text file is read. The folders are given in each row, which
    // lets the "unreadable" row show that they are left out of its report.
    TextSet set;
    set.folders = QStringList{"/tmp/a", "/usr/share/tovmar"};
    set.missing = missing;
    set.unreadable = unreadable;
    // The leading :: is needed: inside the class the plain name means this slot, which hides the
    // free function under test.
    QTEST(::checkTextsReport(set), "report");
}

TOVMAR_TEST_MAIN(tst_CommandLine)
#include "tst_command_line.moc"

void tst_CommandLine::worksheetOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the whole first line on stderr; empty for a sheet
    QTest::addColumn<QStringList>("solids");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("seed");
    // A mask in which type n is bit n - 1: 15 is all four types, and "3,1" gives 4 + 1 = 5, that
    // is 0b0101, whatever the order typed.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<bool>("key");

    // Without options a sheet has the cube alone, 12 tasks, all four types and the key. The seed
    // is given so that the row has a fixed number to compare.
    QTest::newRow("defaults") << QStringList{"--worksheet", "a.pdf", "--seed", "1"} << QString()
                              << QStringList{"kocka"} << 12 << 1 << 15 << true;
    // The solids in the menu's order, each once, whatever the order given.
    QTest::newRow("everything") << QStringList{"--worksheet", "a.pdf",  "--solid",  "ihlan",   "--tasks",
                                               "6",           "--seed", "42",       "--solid", "kocka",
                                               "--kinds",     "3,1",    "--no-key", "--solid", "ihlan"}
                                << QString() << QStringList{"kocka", "ihlan"} << 6 << 42 << 0b0101 << false;
    // Given as zrezany, ihlan3, hranol5, ihlan6 and expected in the menu's order. The seed 0 is
    // the lowest one accepted.
    QTest::newRow("the new solids") << QStringList{"--worksheet", "a.pdf",   "--seed",  "0",
                                                   "--solid",     "zrezany", "--solid", "ihlan3",
                                                   "--solid",     "hranol5", "--solid", "ihlan6"}
                                    << QString() << QStringList{"hranol5", "ihlan3", "ihlan6", "zrezany"}
                                    << 12 << 0 << 15 << true;
    // Both numbers are the highest accepted: 24 tasks and the seed 2147483647, which is 2^31 - 1.
    QTest::newRow("with '='") << QStringList{"--worksheet=a.pdf", "--tasks=24", "--seed=2147483647"}
                              << QString() << QStringList{"kocka"} << 24 << 2147483647 << 15 << true;
    // The argument text is also the row's name and is split at each blank, so an argument with a
    // blank in it cannot be tested this way. The text is read as UTF-8 because of words such as
    // „päť“. The last five values are placeholders that worksheetOptions() does not reach.
    const auto error = [](const char* arguments, const char* message) {
        QTest::newRow(arguments) << QString::fromUtf8(arguments).split(' ') << QString::fromUtf8(message)
                                 << QStringList{} << 0 << 0 << 0 << false;
    };
    // One above the highest count; the next row is one below the lowest.
    error("--worksheet a.pdf --tasks 25", "tovmar: voľba „--tasks“ chce počet úloh od 1 do 24, nie „25“.");
    error("--worksheet a.pdf --tasks 0", "tovmar: voľba „--tasks“ chce počet úloh od 1 do 24, nie „0“.");
    error("--worksheet a.pdf --tasks päť", "tovmar: voľba „--tasks“ chce počet úloh od 1 do 24, nie „päť“.");
    // The -3 is taken as the value of --seed although it starts with a dash, so the message speaks
    // of the range and not of an unknown option.
    error("--worksheet a.pdf --seed -3",
          "tovmar: voľba „--seed“ chce celé číslo od 0 do 2147483647, nie „-3“.");
    // 2^31, one more than the highest seed: it must be refused, not wrapped round to a negative
    // number.
    error("--worksheet a.pdf --seed 2147483648",
          "tovmar: voľba „--seed“ chce celé číslo od 0 do 2147483647, nie „2147483648“.");
    error("--worksheet a.pdf --kinds 1,5",
          "tovmar: voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „1,5“.");
    // An empty item between two commas is a mistake and is not skipped.
    error("--worksheet a.pdf --kinds 1,,2",
          "tovmar: voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „1,,2“.");
    // Written out without the helper, whose message is a plain C string, while this one is put
    // together with the list of names. One good solid does not excuse a wrong one after it.
    QTest::newRow("an unknown solid among them")
        << QStringList{"--worksheet", "a.pdf", "--solid", "kocka", "--solid", "koleso"}
        << "tovmar: neznáme teleso „koleso“, možné sú: " + solidNameList() + "." << QStringList{} << 0 << 0
        << 0 << false;
    // On its own --tasks has nothing to work on. It is an error, not an option quietly ignored,
    // and the message names both options it can go with.
    error("--tasks 3", "tovmar: voľba „--tasks“ patrí k voľbe „--worksheet“ alebo „--class-test“.");
    error("--no-key", "tovmar: voľba „--no-key“ patrí k voľbe „--worksheet“.");
    error("--worksheet a.pdf b.tovmar", "tovmar: s voľbou „--worksheet“ sa súbor „b.tovmar“ neotvára.");
    // --worksheet is the last argument and has no value: that is what is told, not that --seed
    // stands without its option.
    error("--seed 3 --worksheet", "tovmar: voľba „--worksheet“ chce hodnotu.");
    error("--worksheet a.pdf --no-key=1", "tovmar: voľba „--no-key“ nemá hodnotu.");
}

void tst_CommandLine::worksheetOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);
    // For an error just the first line is compared, up to the line break, so the hint that follows
    // is not checked here. The return keeps the placeholder columns out of the comparison.
    if (!error.isEmpty()) {
        QCOMPARE(line.action, Action::Error);
        QCOMPARE(line.output.section(QLatin1Char('\n'), 0, 0), error);
        return;
    }
    QCOMPARE(line.action, Action::Worksheet);
    QCOMPARE(line.output, QString());
    // The file name has no column of its own, so each row that makes a sheet has to use a.pdf.
    QCOMPARE(line.worksheetFile, QStringLiteral("a.pdf"));
    // Collected as a list of names in the order the parser left them, so a wrong order or a
    // repeated solid fails as well as a missing one.
    QStringList solids;
    for (SolidKind kind : line.worksheet.solids)
        solids << QLatin1String(kind->name);
    QTEST(solids, "solids");
    QTEST(line.worksheet.taskCount, "tasks");
    // The columns hold int, and QTEST compares values of the same type, hence the casts here and
    // on the next line.
    QTEST(int(line.worksheet.seed), "seed");
    QTEST(int(line.worksheet.kinds), "kinds");
    QTEST(line.worksheet.answerKey, "key");
}

// --class-test draws its tasks with the worksheet's options; --results wants --csv; every misplaced option is
// an error that names it.
void tst_CommandLine::classTestOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("output"); // the first line on stderr, or the file written
    QTest::addColumn<bool>("sameTask");
    QTest::addColumn<QStringList>("solids");
    QTest::addColumn<int>("kinds");

    const QStringList cube{"kocka"}, pyramid{"ihlan"};
    // Type 3 alone is bit 2, so the mask is 0b0100. The solid is not given and stays the cube.
    QTest::newRow("a test") << QStringList{"--class-test", "t.tovmar", "--seed", "5", "--kinds", "3"}
                            << Action::ClassTest << "t.tovmar" << false << cube << 0b0100;
    QTest::newRow("the same task") << QStringList{"--class-test=t.tovmar", "--same-task", "--solid", "ihlan"}
                                   << Action::ClassTest << "t.tovmar" << true << pyramid << 15;
    // The table of results draws no tasks, so the cube and the mask 15 are just the defaults left
    // untouched.
    QTest::newRow("results") << QStringList{"--results", "trieda", "--csv", "out.csv"} << Action::Results
                             << "out.csv" << false << cube << 15;
    // Works like the helper for worksheets: the arguments name the row, and the last three values
    // are not compared.
    const auto error = [](const char* arguments, const char* message) {
        QTest::newRow(arguments) << QString::fromUtf8(arguments).split(' ') << Action::Error
                                 << QString::fromUtf8(message) << false << QStringList{} << 0;
    };
    error("--same-task", "tovmar: voľba „--same-task“ patrí k voľbe „--class-test“.");
    error("--class-test t.tovmar --no-key", "tovmar: voľba „--no-key“ patrí k voľbe „--worksheet“.");
    // The message names --worksheet first though it was typed second, so the order in it does not
    // follow the command line.
    error("--class-test t.tovmar --worksheet a.pdf",
          "tovmar: voľby „--worksheet“ a „--class-test“ sa nedajú spojiť.");
    // The same limit and the same message as for a worksheet: one above 24 or more is refused for
    // a test too.
    error("--class-test t.tovmar --tasks 30",
          "tovmar: voľba „--tasks“ chce počet úloh od 1 do 24, nie „30“.");
    error("--class-test t.tovmar u.tovmar", "tovmar: s voľbou „--class-test“ sa súbor „u.tovmar“ neotvára.");
    error("--class-test", "tovmar: voľba „--class-test“ chce hodnotu.");
    // This row and the next show that the two options need each other: --csv is refused without
    // --results, and --results without --csv.
    error("--csv out.csv", "tovmar: voľba „--csv“ patrí k voľbe „--results“.");
    error("--results trieda",
          "tovmar: voľba „--results“ chce aj voľbu „--csv“ so súborom, do ktorého sa tabuľka zapíše.");
    error("--results trieda --csv out.csv --class-test t.tovmar",
          "tovmar: voľby „--results“ a „--class-test“ sa nedajú spojiť.");
    // Here --results and --csv are complete, and the line still fails, because the seed belongs to
    // the drawing of tasks.
    error("--results trieda --csv out.csv --seed 4",
          "tovmar: voľba „--seed“ patrí k voľbe „--worksheet“ alebo „--class-test“.");
    error("--results trieda --csv out.csv a.tovmar",
          "tovmar: s voľbou „--results“ sa súbor „a.tovmar“ neotvára.");
}

void tst_CommandLine::classTestOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, output);
    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);
    QCOMPARE(line.action, action);
    // After an error the fields below are not looked at; the output column holds the message's
    // first line in these rows.
    if (action == Action::Error) {
        QCOMPARE(line.output.section(QLatin1Char('\n'), 0, 0), output);
        return;
    }
    QCOMPARE(line.output, QString());
    // For a good line the column means the file to be written, which sits in a different field for
    // each action.
    QCOMPARE(action == Action::Results ? line.csvFile : line.classTestFile, output);
    QTEST(line.sameTask, "sameTask");
    // The folder has no column either: a row for results has to name „trieda“.
    if (action == Action::Results)
        QCOMPARE(line.resultsFolder, QStringLiteral("trieda"));
    QStringList solids;
    for (SolidKind kind : line.worksheet.solids)
        solids << QLatin1String(kind->name);
    // Compared for results too, which checks that this action leaves the drawing options at their
    // defaults.
    QTEST(solids, "solids");
    QTEST(int(line.worksheet.kinds), "kinds");
}
