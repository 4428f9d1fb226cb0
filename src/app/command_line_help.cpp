// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_help.h"

#include "app/class_test_command_line.h"
#include "geometry/solid_kind.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {
// Qt wraps its help at this width; ours does the same.
constexpr qsizetype kHelpWidth = 79;
} // namespace

// "kocka, kvader, …": the names --solid takes.
QString solidNames() {
    // The names are kept as the solids define them, untranslated and in the order of solidKinds().
    QStringList names;
    for (SolidKind kind : solidKinds())
        names << QLatin1String(kind->name);
    return names.join(QStringLiteral(", "));
}

// "kocka (kocka), kvader (kváder), …": each name with the solid it stands for.
static QString namedSolids() {
    // Works like solidNames(), but adds the translated menu text, so the result depends on the
    // language in force at the call.
    QStringList names;
    for (SolidKind kind : solidKinds()) {
        // A copy, because its first letter is changed below; the menu text must not be empty,
        // since solid[0] is accessed unconditionally.
        QString solid = kind.menuText();
        solid[0] = solid[0].toLower();
        names << QStringLiteral("%1 (%2)").arg(QLatin1String(kind->name), solid);
    }
    return names.join(QStringLiteral(", "));
}

// The help is composed here rather than by QCommandLineParser: its headings are Qt's English unless a
// translator is installed, and --help is answered before there is an application to install one on.
OptionText helpOption() {
    // The names are stored without dashes; optionSyntax() adds them, one for a single letter and
    // two for a word.
    return {{QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("CommandLine", "Vypíše tohto pomocníka a skončí.")};
}
OptionText versionOption() {
    return {{QStringLiteral("v"), QStringLiteral("version")},
            QCoreApplication::translate("CommandLine", "Vypíše verziu programu a skončí.")};
}
OptionText checkTextsOption() {
    // There is no third field here, so valueName stays empty and optionSyntax() shows no <value>
    // after the name.
    return {{QStringLiteral("check-texts")},
            QCoreApplication::translate(
                "CommandLine",
                "Načíta jedenásť textov inštrukcií ako pri spustení (aktuálny priečinok, priečinok programu, "
                "../share/tovmar vedľa neho), chýbajúce vypíše na chybový výstup a skončí: 0, keď sa našli "
                "všetky, inak 1.")};
}
OptionText solidOption() {
    // The list of solids is put in after the translation, so a new solid appears in the help
    // without any change to the translated sentence.
    return {
        {QStringLiteral("solid")},
        QCoreApplication::translate("CommandLine", "Začne na tomto telese namiesto naposledy zvoleného: %1.")
            .arg(namedSolids()),
        QCoreApplication::translate("CommandLine", "teleso")};
}
OptionText langOption() {
    // The codes sk, cs and en are part of the translated sentence, so a translation has to carry
    // them over unchanged. The same holds for school and turned in viewOption().
    return {{QStringLiteral("lang")},
            QCoreApplication::translate(
                "CommandLine",
                "Jazyk programu: sk (slovenčina), cs (čeština) alebo en (angličtina); zapamätá sa "
                "(inak naposledy zvolený, alebo podľa prostredia)."),
            QCoreApplication::translate("CommandLine", "jazyk")};
}
OptionText viewOption() {
    return {
        {QStringLiteral("view")},
        QCoreApplication::translate(
            "CommandLine",
            "Pohľad pre tento beh: school (školský, voľné rovnobežné premietanie) alebo turned (otočený); "
            "inak naposledy zvolený."),
        QCoreApplication::translate("CommandLine", "pohľad")};
}

OptionText testOption() {
    return {{QStringLiteral("test")},
            QCoreApplication::translate(
                "CommandLine",
                "Začne v režime testu: „Poraď“ a „Urob celý“ sú vypnuté, počíta sa čas, odmietnuté a "
                "vrátené označenia a kroky, výsledok sa uloží so súborom.")};
}
// The worksheet's options; --solid may be given several times with it.
OptionText worksheetOption() {
    return {{QStringLiteral("worksheet")},
            QCoreApplication::translate(
                "CommandLine",
                "Nezobrazí okno: zapíše pracovný list s úlohami (a výsledkami) do tohto súboru PDF a "
                "skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe. Telesá volí "
                "--solid, aj viackrát (inak kocka)."),
            QCoreApplication::translate("CommandLine", "súbor.pdf")};
}
OptionText tasksOption() {
    // The upper limit comes from the constant, but the default 12 is plain text in each language
    // and has to be changed by hand.
    return {{QStringLiteral("tasks")},
            QCoreApplication::translate("CommandLine", "Počet úloh pracovného listu, 1 až %1 (inak 12).")
                .arg(kMaxWorksheetTasks),
            QCoreApplication::translate("CommandLine", "počet")};
}
OptionText seedOption() {
    return {{QStringLiteral("seed")},
            QCoreApplication::translate(
                "CommandLine",
                "Semienko pracovného listu, 0 až %1: rovnaké semienko a voľby dajú rovnaký list (inak "
                "náhodné; list ho uvádza v päte).")
                .arg(kMaxWorksheetSeed),
            QCoreApplication::translate("CommandLine", "číslo")};
}
OptionText kindsOption() {
    // The range 1 to 4 and the default list are both plain text here, so a further kind of task
    // means a new sentence and new translations.
    return {{QStringLiteral("kinds")},
            QCoreApplication::translate("CommandLine",
                                        "Typy úloh pracovného listu, čísla 1 až 4 oddelené čiarkou, ako ich "
                                        "uvádzajú Možnosti (inak 1,2,3,4)."),
            QCoreApplication::translate("CommandLine", "typy")};
}
OptionText noKeyOption() {
    return {{QStringLiteral("no-key")},
            QCoreApplication::translate("CommandLine", "Pracovný list bez strán s výsledkami.")};
}
// An argument rather than an option: helpText() prints its name as it is, without optionSyntax(),
// which would put dashes before it.
static OptionText fileArgument() {
    return {{QCoreApplication::translate("CommandLine", "súbor")},
            QCoreApplication::translate("CommandLine", "Uložená konštrukcia (.tovmar), ktorá sa otvorí.")};
}

static QString optionSyntax(const OptionText& option) {
    // For example, the names h and help give "-h, --help", and tasks with the value name "počet"
    // gives "--tasks <počet>".
    QStringList names;
    for (const QString& name : option.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    const QString syntax = names.join(QStringLiteral(", "));
    return option.valueName.isEmpty() ? syntax : QStringLiteral("%1 <%2>").arg(syntax, option.valueName);
}

// "  syntax  description", the description wrapped at word boundaries into its column.
static QString helpEntry(const QString& syntax, const QString& description, qsizetype column) {
    // The column counts from the start of the line, so the two leading spaces are taken off the
    // padding. leftJustified() never shortens, so a syntax wider than the column would push its
    // description to the right.
    QString text = QStringLiteral("  ") + syntax.leftJustified(column - 2);
    // Length of the current line only, as text may already hold several. It equals column exactly
    // while the line has no word of the description yet, which both tests below rely on.
    qsizetype lineLength = column;
    for (const QString& word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. At length 70 a word of 8 letters makes 79 and stays,
        // while one of 9 makes 80 and wraps. The first word of a line is never wrapped, so an
        // overlong word stands whole on its own line instead of leaving an empty one.
        if (lineLength > column && lineLength + 1 + word.size() > kHelpWidth) {
            text += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
            lineLength = column;
        }
        if (lineLength > column) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text + QLatin1Char('\n');
}

QString helpText() {
    // The order here is the order in the help, and an option left out of this list is not shown.
    // The texts are built once and serve both passes: the first measures the syntaxes, the second
    // prints them.
    const OptionText options[] = {helpOption(),      versionOption(),  checkTextsOption(), solidOption(),
                                  langOption(),      viewOption(),     testOption(),       worksheetOption(),
                                  classTestOption(), tasksOption(),    seedOption(),       kindsOption(),
                                  noKeyOption(),     sameTaskOption(), resultsOption(),    csvOption()};
    // The file argument is measured too, so that its description lines up with those of the
    // options.
    qsizetype widest = fileArgument().names.constFirst().size();
    for (const OptionText& option : options)
        widest = std::max(widest, optionSyntax(option).size());
    // Two spaces of indent and at least two before the description. If the widest syntax were
    // "--worksheet <súbor.pdf>" with its 23 characters, the column would be 27, leaving 52 of the
    // 79 for the description.
    const qsizetype column = 2 + widest + 2;

    QString text = QCoreApplication::translate("CommandLine", "Použitie: %1 [voľby] [%2]\n")
                       .arg(kProgram, fileArgument().names.constFirst());
    text += QCoreApplication::translate(
        "CommandLine", "Tovmar kocky – vyučovací program na konštrukciu rezov telies.\n\nVoľby:\n");
    for (const OptionText& option : options)
        text += helpEntry(optionSyntax(option), option.description, column);
    text += QCoreApplication::translate("CommandLine", "\nArgumenty:\n");
    text += helpEntry(fileArgument().names.constFirst(), fileArgument().description, column);
    return text;
}
