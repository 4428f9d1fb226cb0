// The command line: what each kind of argument list makes the program do, and what it prints.
#include "test_main.h"
#include "app/command_line.h"

#include <QRegularExpression>
#include <QTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

class tst_CommandLine : public QObject {
    Q_OBJECT
  private slots:
    void parse_data();
    void parse();
};

void tst_CommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("mayBeQtOptions");
    QTest::addColumn<QString>("output"); // a regular expression the whole output must match

    QTest::newRow("nothing") << QStringList{} << Action::Run << false << "";
    // The file is accepted for the desktop entry's %f but not opened yet: nothing is said about it.
    QTest::newRow("a file") << QStringList{"uloha.tovmar"} << Action::Run << false << "";
    const QString help = "Usage: tovmar \\[options\\] \\[file\\]\\n(.|\\n)*--check-texts(.|\\n)*";
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << false << help;
    QTest::newRow("-h") << QStringList{"-h"} << Action::Help << false << help;
    QTest::newRow("help wins over a file")
        << QStringList{"x.tovmar", "--help"} << Action::Help << false << help;
    const QString version = "tovmar \\d+\\.\\d+\\.\\d+\\n";
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << false << version;
    QTest::newRow("-v") << QStringList{"-v"} << Action::Version << false << version;
    QTest::newRow("--check-texts") << QStringList{"--check-texts"} << Action::CheckTexts << false << "";
    QTest::newRow("-check-texts, as Qt writes options")
        << QStringList{"-check-texts"} << Action::CheckTexts << false << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Error << false
                                    << "tovmar: Unknown option 'bogus'.\\nTry 'tovmar --help'.\\n";
    QTest::newRow("unknown option beside --help") << QStringList{"--help", "--bogus"} << Action::Error
                                                  << false << "tovmar: Unknown option 'bogus'.*\\n.*\\n";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Action::Error << false << "tovmar: Unknown option 'x'.*\\n.*\\n";
    QTest::newRow("Qt's option") << QStringList{"-platform", "offscreen"} << Action::Error << true
                                 << "(.|\\n)+";
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--style", "fusion", "--check-texts"} << Action::Error << true << "(.|\\n)+";
    QTest::newRow("Qt's option and an unknown one")
        << QStringList{"-platform", "offscreen", "--bogus"} << Action::Error << false << ".*bogus.*\\n.*\\n";
    QTest::newRow("two files") << QStringList{"a.tovmar", "b.tovmar"} << Action::Error << false
                               << "tovmar: only one file can be given, not 2.\\nTry 'tovmar --help'.\\n";
}

void tst_CommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    const CommandLine line = parseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);

    QTEST(line.action, "action");
    QTEST(line.mayBeQtOptions, "mayBeQtOptions");
    const QRegularExpression expected(QRegularExpression::anchoredPattern(output));
    QVERIFY2(expected.match(line.output).hasMatch(), qPrintable(line.output));
}

TOVMAR_TEST_MAIN(tst_CommandLine)
#include "tst_command_line.moc"
