// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues: nothing in the sources left outside them or untranslated, every word of a solved task, its
// replay and its printed page in the one language chosen, and the window's captions following the language.
#include "test_main.h"
#include "solid_kinds.h"
#include "enabled_kinds.h"
#include "cube_fixture.h"
#include "metatypes.h"
#include "marking_translator.h"
#include "window_fixture.h"

#include "app/language.h"
#include "app/main_window.h"
#include "app/picture_export.h"
#include "app/tovmar_file.h"
#include "construction/step_description.h"
#include "construction/step_words.h"
#include "construction/task_words.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Words that only one of the languages writes, as whole words of the program's sentences.
struct Telltales {
    const char* code;
    QStringList words;
};

const Telltales kTelltales[] = {
    {"sk", {"rezu", "hrane", "stene", "priamka", "Spojil som", "Nakreslené", "vrchole", "bodom"}},
    {"cs", {"řezu", "hraně", "stěně", "přímka", "Spojil jsem", "Narýsováno", "vrcholu", "bodem"}},
    {"en", {"the", "point", "edge", "face", "line", "Drawn", "section", "vertex"}},
};

// Every word of another language found in the text, as "word in: text".
QStringList foreignWords(const QString& code, const QString& text) {
    QStringList found;
    for (const Telltales& other : kTelltales) {
        if (code == QLatin1String(other.code))
            continue;
        for (const QString& word : other.words) {
            const QRegularExpression whole(
                QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(word)));
            if (text.contains(whole))
                found << word + QStringLiteral(" in: ") + text;
        }
    }
    return found;
}

// The texts a caption walk compares: menu titles, menu items and panel buttons with their hints.
QStringList captions(const MainWindow& window) {
    QStringList texts;
    for (const QAction* menu : window.menuBar()->actions()) {
        texts << menu->text();
        if (menu->menu())
            for (const QAction* item : menu->menu()->actions())
                if (!item->isSeparator() && !item->objectName().startsWith(QLatin1String("language_")))
                    texts << item->text();
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts << b->text() << b->toolTip();
    return texts;
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
  private slots:
    void languagesOfBuildAndProgram();
    void catalogueComplete_data();
    void catalogueComplete();
    void noTextOutsideCatalogue();
    void wordsOfOneLanguage_data();
    void wordsOfOneLanguage();
    void captionsFollowLanguage();
    void languageFromEnvironment_data();
    void languageFromEnvironment();
    void formerUserSentence();
};

// The build's catalogues and instruction texts are of the languages the program offers, Slovak first.
void tst_Translations::languagesOfBuildAndProgram() {
    QStringList program;
    for (const LanguageInfo& info : kLanguages)
        program << QLatin1String(info.code);
    QCOMPARE(program, QStringLiteral(TOVMAR_LANGUAGES).split(QLatin1Char(',')));
    QCOMPARE(kLanguages.front().language, Language::Slovak);
}

// Every catalogue but the source language's.
void tst_Translations::catalogueComplete_data() {
    QTest::addColumn<QString>("code");
    for (const LanguageInfo& info : kLanguages)
        if (info.language != Language::Slovak)
            QTest::newRow(info.code) << QString::fromLatin1(info.code);
}

// lupdate run over today's sources into a copy of the catalogue finds nothing new to translate and nothing
// left unfinished.
void tst_Translations::catalogueComplete() {
    QFETCH(QString, code);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("tovmar_%1.ts").arg(code));
    QVERIFY(QFile::copy(QStringLiteral(TOVMAR_SOURCE_DIR "/translations/tovmar_%1.ts").arg(code), copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess lupdate;
    lupdate.start(QStringLiteral(TOVMAR_LUPDATE),
                  {QStringLiteral(TOVMAR_SOURCE_DIR "/src"), QStringLiteral("-source-language"),
                   QStringLiteral("sk"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-silent"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    QStringList unfinished;
    const QRegularExpression message(
        QStringLiteral(
            "<source>(.*?)</source>\\s*(?:<comment>.*?</comment>\\s*)?<translation type=\"unfinished\""),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = message.globalMatch(ts); it.hasNext();)
        unfinished << it.next().captured(1);
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QStringLiteral(" | "))));
    QVERIFY(!ts.contains(QLatin1String("type=\"vanished\"")));
}

// A Slovak text in the sources is a catalogue's source: a literal with Slovak letters outside a translation
// call would stay Slovak in every language.
void tst_Translations::noTextOutsideCatalogue() {
    const QRegularExpression slovakLiteral(QStringLiteral(
        "(QStringLiteral|fromUtf8|QLatin1String)\\(\\s*\"[^\"]*[áäčďéíĺľňóôŕšťúýžÁČĎÉÍĽŇÓŠŤÚÝŽ]"));
    QStringList found;
    QDirIterator it(QStringLiteral(TOVMAR_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(slovakLiteral))
                found << QStringLiteral("%1:%2: %3").arg(it.fileName()).arg(i + 1).arg(lines[i].trimmed());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void tst_Translations::wordsOfOneLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<SolidKind>("solid");
    QTest::addColumn<TaskKind>("kind");
    for (const LanguageInfo& info : kLanguages) {
        const char* code = info.code;
        QTest::addRow("%s, cube, skew", code) << code << kindNamed("kocka") << TaskKind::Skew;
        QTest::addRow("%s, hexagonal prism, skew", code) << code << kindNamed("hranol6") << TaskKind::Skew;
        QTest::addRow("%s, pyramid, extend", code) << code << kindNamed("ihlan") << TaskKind::ExtendEdge;
        QTest::addRow("%s, cuboid, parallel", code) << code << kindNamed("kvader") << TaskKind::Parallel;
        QTest::addRow("%s, frustum, parallel", code) << code << kindNamed("zrezany") << TaskKind::Parallel;
        QTest::addRow("%s, hexagonal pyramid, extend", code)
            << code << kindNamed("ihlan6") << TaskKind::ExtendEdge;
    }
}

// "Poraď" and the replay (each step's words), the printed page's task text and the worksheet's sentences of a
// solved task speak the chosen language only.
void tst_Translations::wordsOfOneLanguage() {
    QFETCH(QString, code);
    QFETCH(SolidKind, solid);
    QFETCH(TaskKind, kind);
    LanguageSwitch language;
    QVERIFY(language.setLanguage(*languageFromCode(code)));
    const EnabledKinds choice(kind);
    CubeFixture f(SolidShape::defaultOf(solid), 621, 469, 7);
    f.tutor->generator().setTaskKinds(&choice);
    QVERIFY(f.tutor->generator().generateTask());
    f.tutor->setAdviceMode(true);
    QStringList texts = taskDescription(*f.tutor);
    texts << taskSentence(f.construction);
    for (int i = 0; i < 3; ++i)
        texts << givenPointPlace(f.construction, i);
    while (f.tutor->solveStep()) {
    }
    QVERIFY(f.tutor->sectionComplete());
    texts << f.text.messages;
    for (int step = 0; step < int(f.construction.steps().size()); ++step)
        texts << stepWords(f.construction, step);
    QStringList foreign;
    for (const QString& text : texts)
        foreign << foreignWords(code, text);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
}

// A language change sets every caption and hint of the window again: with a catalogue that marks its texts,
// none is left plain. "Jazyk" then switches to each language and back to the Slovak captions.
void tst_Translations::captionsFollowLanguage() {
    WindowFixture w;
    MainWindow& window = *w.form;
    const QStringList slovak = captions(window);
    {
        MarkingTranslator marking({"MainWindow", "ControlPanel", "SolidWords", "InstructionWindow"});
        marking.install();
        QStringList plain;
        for (const QString& caption : captions(window))
            // The axes' letters and NORM are the same everywhere.
            if (caption.size() > 1 && caption != QLatin1String("NORM") && !caption.contains(QLatin1Char('[')))
                plain << caption;
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(QStringLiteral(" | "))));
        marking.remove();
    }
    QCOMPARE(captions(window), slovak);
    for (const LanguageInfo& info : kLanguages) {
        if (info.language == Language::Slovak)
            continue;
        const char* code = info.code;
        w.control<QAction>(qPrintable(QStringLiteral("language_%1").arg(QLatin1String(code))))->trigger();
        QCOMPARE(window.languages().language(), *languageFromCode(QString::fromLatin1(code)));
        QVERIFY(captions(window) != slovak);
        QVERIFY(window.menuBar()->actions().constFirst()->text() != slovak.constFirst());
        QVERIFY(w.control<QAction>(qPrintable(QStringLiteral("language_%1").arg(QLatin1String(code))))
                    ->isChecked());
    }
    w.control<QAction>("language_sk")->trigger();
    QCOMPARE(captions(window), slovak);
}

void tst_Translations::languageFromEnvironment_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "sk";
    QTest::newRow("LANG Czech") << ""
                                << ""
                                << "cs_CZ.UTF-8"
                                << "cs";
    QTest::newRow("LC_ALL before LANG") << ""
                                        << "en_GB.UTF-8"
                                        << "cs_CZ.UTF-8"
                                        << "en";
    QTest::newRow("LANGUAGE list, first known") << "de:cs:en"
                                                << ""
                                                << "en_US.UTF-8"
                                                << "cs";
    QTest::newRow("unknown language") << ""
                                      << ""
                                      << "de_DE.UTF-8"
                                      << "sk";
    QTest::newRow("C locale") << ""
                              << "C.UTF-8"
                              << "en_US.UTF-8"
                              << "sk";
}

void tst_Translations::languageFromEnvironment() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QProcessEnvironment environment;
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    if (!lcAll.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), lcAll);
    if (!lang.isEmpty())
        environment.insert(QStringLiteral("LANG"), lang);
    QTEST(languageCode(::languageFromEnvironment(environment)), "expected");
}

// A file of an earlier version keeps the sentence that named the cube for every solid: it is shown as this
// version says it, in the language chosen.
void tst_Translations::formerUserSentence() {
    QString error;
    const std::optional<TovmarDocument> former = readTovmarFile(
        QDir(QStringLiteral(TOVMAR_FORMER_FILES_DIR)).filePath(QStringLiteral("v1-kocka-kind4.tovmar")),
        &error);
    QVERIFY2(former, qPrintable(error));
    const std::vector<ConstructionStep>& steps = former->construction.steps();
    const auto atVertex = std::find_if(steps.begin(), steps.end(), [](const ConstructionStep& s) {
        return userActionName(s.userSentence) == QLatin1String("MarkAtVertex");
    });
    QVERIFY(atVertex != steps.end());
    const ConstructionStep step = *atVertex;
    QCOMPARE(stepExplanation(step), QStringLiteral("Označený bod rezu vo vrchole"));
    LanguageSwitch english;
    QVERIFY(english.setLanguage(Language::English));
    QCOMPARE(stepExplanation(step), QStringLiteral("Point of the section marked at a vertex"));
}

TOVMAR_TEST_MAIN(tst_Translations)
#include "tst_translations.moc"
