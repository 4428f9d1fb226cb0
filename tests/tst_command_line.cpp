// The command line: what each kind of argument list makes the program do, and what it prints.
#include "app/command_line.h"

#include <QRegularExpression>
#include <QTest>

using TAction = TCommandLine::TAction;
Q_DECLARE_METATYPE(TCommandLine::TAction)

class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void tst_CommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<bool>("mayBeQtOptions");
    QTest::addColumn<QString>("output"); // a regular expression the whole output must match

    QTest::newRow("nothing") << QStringList{} << TAction::Run << false << "";
    // The file is accepted for the desktop entry's %f but not opened yet: nothing is said about it.
    QTest::newRow("a file") << QStringList{"uloha.tovmar"} << TAction::Run << false << "";
    const QString help = "Usage: tovmar \\[options\\] \\[file\\]\\n(.|\\n)*--check-texts(.|\\n)*";
    QTest::newRow("--help") << QStringList{"--help"} << TAction::Help << false << help;
    QTest::newRow("-h") << QStringList{"-h"} << TAction::Help << false << help;
    QTest::newRow("help wins over a file") << QStringList{"x.tovmar", "--help"} << TAction::Help << false << help;
    const QString version = "tovmar \\d+\\.\\d+\\.\\d+\\n";
    QTest::newRow("--version") << QStringList{"--version"} << TAction::Version << false << version;
    QTest::newRow("-v") << QStringList{"-v"} << TAction::Version << false << version;
    QTest::newRow("--check-texts") << QStringList{"--check-texts"} << TAction::CheckTexts << false << "";
    QTest::newRow("-check-texts, as Qt writes options")
        << QStringList{"-check-texts"} << TAction::CheckTexts << false << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << TAction::Error << false
                                    << "tovmar: Unknown option 'bogus'.\\nTry 'tovmar --help'.\\n";
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "--bogus"} << TAction::Error << false << "tovmar: Unknown option 'bogus'.*\\n.*\\n";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << TAction::Error << false << "tovmar: Unknown option 'x'.*\\n.*\\n";
    QTest::newRow("Qt's option") << QStringList{"-platform", "offscreen"} << TAction::Error << true << "(.|\\n)+";
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--style", "fusion", "--check-texts"} << TAction::Error << true << "(.|\\n)+";
    QTest::newRow("Qt's option and an unknown one")
        << QStringList{"-platform", "offscreen", "--bogus"} << TAction::Error << false << ".*bogus.*\\n.*\\n";
    QTest::newRow("two files") << QStringList{"a.tovmar", "b.tovmar"} << TAction::Error << false
                               << "tovmar: only one file can be given, not 2.\\nTry 'tovmar --help'.\\n";
}

void tst_CommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    const TCommandLine line = ParseCommandLine(QStringList{"/usr/bin/tovmar"} + arguments);

    QTEST(line.Action, "action");
    QTEST(line.MayBeQtOptions, "mayBeQtOptions");
    const QRegularExpression expected(QRegularExpression::anchoredPattern(output));
    QVERIFY2(expected.match(line.Output).hasMatch(), qPrintable(line.Output));
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_command_line.moc"
