// SPDX-License-Identifier: GPL-3.0-or-later
// The program's set-up before its window: Qt's own dialogs in Slovak, and where the settings file lives.
#include "test_main.h"
#include "test_files.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "app/language.h"
#include "app/settings_location.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The row "ten of the texts" drops the first name with mid(1), so the list must hold exactly the
// full set.
const QStringList kElevenTexts{"zadal.txt",    "zadavaj.txt",   "Priamka.txt",   "priamka2.txt",
                               "rovnobez.txt", "rovnobezb.txt", "rovnobez3.txt", "oznac.txt",
                               "hotovo.txt",   "moznosti.txt",  "help.txt"};

// How the configuration folder is set up for a row: Exists is an empty folder, HoldsSettings one
// with Tovmar.ini in it. Missing passes a path that was never created, and Unknown passes an empty
// string instead of a path.
enum class ConfigFolder { Exists, Missing, HoldsSettings, Unknown };
enum class Chosen { StartFolder, ConfigFolder };

// The texts a widget and its buttons show, "objectName=text" for labels, the bare text for buttons.
QStringList shownTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            texts << label->objectName() + "=" + label->text();
    // Only buttons inside a button box are listed, with the "&" of their shortcuts kept; other
    // buttons of the widget are left out.
    for (const QDialogButtonBox* box : widget.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    return texts;
}
} // namespace

// These stand at global scope, outside the unnamed namespace, because the macro specializes a Qt
// template. They let the types be columns of the data tables.
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)
Q_DECLARE_METATYPE(ConfigFolder)
Q_DECLARE_METATYPE(Chosen)

class tst_AppSetup : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void standardButtons_data();
    void standardButtons();
    void openDialog();
    void settingsFilePath_data();
    void settingsFilePath();
    void settingsInConfigFolder();

  private:
    // A member rather than a local of initTestCase(), so that the object lasts through all the
    // test functions.
    LanguageSwitch m_slovak;
};

// What main() does before the first window, and the language the main window sets.
void tst_AppSetup::initTestCase() {
    // QTest calls this slot before the others, and a failure here keeps them from running.
    configureApplication();
    QVERIFY(m_slovak.setLanguage(Language::Slovak));
}

// Qt's Slovak texts, as the catalogue of qt6-translations-l10n has them.
void tst_AppSetup::standardButtons_data() {
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << "Zrušiť";
    QTest::newRow("Save") << QDialogButtonBox::Save << "Uložiť";
    QTest::newRow("Open") << QDialogButtonBox::Open << "Otvoriť";
    QTest::newRow("Close") << QDialogButtonBox::Close << "Zavrieť";
    QTest::newRow("Yes") << QDialogButtonBox::Yes << "Án&o";
    QTest::newRow("No") << QDialogButtonBox::No << "&Nie";
    QTest::newRow("Discard") << QDialogButtonBox::Discard << "Zahodiť";
}

void tst_AppSetup::standardButtons() {
    QFETCH(QDialogButtonBox::StandardButton, button);
    // The box holds just the one standard button of the row and is never shown; its text is there
    // as soon as it is built.
    QDialogButtonBox box(button);
    QTEST(box.button(button)->text(), "text");
}

// "Súbor → Otvoriť…" of the real window: Qt's own file dialog speaks Slovak, labels and buttons.
void tst_AppSetup::openDialog() {
    WindowFixture w;
    QStringList texts;
    bool seen = false;
    // trigger() does not return while the modal dialog is open, so the look at it is queued
    // beforehand and runs in the dialog's own event loop. The fixture has already processed its
    // events by now, so the timer cannot fire too early.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            // Another modal window in place of the file dialog is closed, so that trigger() can
            // return; seen stays false and the test fails instead of waiting.
            if (modal)
                modal->close();
            return;
        }
        seen = true;
        texts = shownTexts(*dialog);
        dialog->reject();
    });
    w.control<QAction>("openAction")->trigger();
    QVERIFY2(seen, "no file dialog");
    // contains() compares whole entries, so the object name and the "&" must match too. A failure
    // prints all the texts found.
    for (const char* text : {"lookInLabel=Hľadať v:", "fileNameLabel=&Názov súboru:",
                             "fileTypeLabel=Súbory typu:", "&Otvoriť", "Zrušiť"})
        QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));
}

// The rows describe one rule: the start folder is chosen if it holds Tovmar.ini or all eleven
// texts, otherwise the configuration folder, even one that does not exist yet. With no
// configuration folder known, the start folder is what remains.
void tst_AppSetup::settingsFilePath_data() {
    QTest::addColumn<QStringList>("startFiles");
    QTest::addColumn<ConfigFolder>("config");
    QTest::addColumn<Chosen>("chosen");

    QTest::newRow("Tovmar.ini in the start folder")
        << QStringList{"Tovmar.ini"} << ConfigFolder::Exists << Chosen::StartFolder;
    QTest::newRow("the texts, as the build folder")
        << kElevenTexts << ConfigFolder::Exists << Chosen::StartFolder;
    QTest::newRow("texts and Tovmar.ini")
        << kElevenTexts + QStringList{"Tovmar.ini"} << ConfigFolder::Exists << Chosen::StartFolder;
    QTest::newRow("Tovmar.ini in both")
        << QStringList{"Tovmar.ini"} << ConfigFolder::HoldsSettings << Chosen::StartFolder;
    QTest::newRow("neither, as the home folder")
        << QStringList{} << ConfigFolder::Exists << Chosen::ConfigFolder;
    QTest::newRow("neither, Tovmar.ini in the config folder")
        << QStringList{} << ConfigFolder::HoldsSettings << Chosen::ConfigFolder;
    QTest::newRow("a stray help.txt")
        << QStringList{"help.txt"} << ConfigFolder::Exists << Chosen::ConfigFolder;
    // One text short: mid(1) leaves out zadal.txt, and the start folder no longer counts.
    QTest::newRow("ten of the texts") << kElevenTexts.mid(1) << ConfigFolder::Exists << Chosen::ConfigFolder;
    QTest::newRow("config folder missing") << QStringList{} << ConfigFolder::Missing << Chosen::ConfigFolder;
    QTest::newRow("no config folder known") << QStringList{} << ConfigFolder::Unknown << Chosen::StartFolder;
}

void tst_AppSetup::settingsFilePath() {
    QFETCH(QStringList, startFiles);
    QFETCH(ConfigFolder, config);
    QFETCH(Chosen, chosen);
    QTemporaryDir temp;
    QDir root(temp.path());
    QVERIFY(root.mkdir("start"));
    const QDir start(root.filePath("start"));
    for (const QString& name : startFiles)
        writeFile(start.filePath(name), "x");
    const QString configFolder = root.filePath(".config/tovmar");
    if (config == ConfigFolder::Exists || config == ConfigFolder::HoldsSettings)
        QVERIFY(root.mkpath(configFolder));
    if (config == ConfigFolder::HoldsSettings)
        writeFile(QDir(configFolder).filePath("Tovmar.ini"), "x");

    // The leading :: is needed, as the test slot of the same name hides the function inside this
    // class.
    const QString path =
        ::settingsFilePath(start, config == ConfigFolder::Unknown ? QString() : configFolder);

    QCOMPARE(path, (chosen == Chosen::StartFolder ? start.path() : configFolder) + "/Tovmar.ini");
}

// Started outside the program's folder before the configuration folder exists: the window's settings are
// written there at exit, nothing in the start folder, and read back from there next time.
void tst_AppSetup::settingsInConfigFolder() {
    QTemporaryDir temp;
    QDir root(temp.path());
    QVERIFY(root.mkdir("start"));
    const QDir start(root.filePath("start"));
    // The start folder is empty, so the path lies in .config/tovmar, which nothing has created
    // yet.
    const QString path = ::settingsFilePath(start, root.filePath(".config/tovmar"));

    // The fixture lends its texts, random source and error list; its own window is replaced below
    // by one whose settings file is outside w.dir.
    WindowFixture w(QByteArray(), false);
    MainWindowOptions options;
    options.settingsFile = path;
    options.textFolder = w.dir.path();
    w.form = std::make_unique<MainWindow>(&w.random, options);
    w.form->show();
    w.form.reset();
    QCOMPARE(w.errors, QStringList());
    // Hidden entries are listed as well, so a dot file left in the start folder would fail the
    // test too.
    QCOMPARE(start.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    QFile written(path);
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(path));
    // The defaults: 0x0f has the bits of all four task kinds set (1 + 2 + 4 + 8 = 15), and 0x00
    // means no automatic task. The length is given because a plain C string would end at the NUL
    // and compare as one byte.
    QCOMPARE(written.readAll(), QByteArray("\x0f\x00", 2));
    written.close();

    // An automatic task of the joining kind, read from the configuration folder.
    writeFile(path, QByteArray("\x01\x01", 2));
    // The same options name the same file. With the defaults no task would be set at start, so
    // three given points show that the new bytes were read.
    w.form = std::make_unique<MainWindow>(&w.random, options);
    QVERIFY(w.form->tutor()->hasThreePoints());
    w.form.reset();
    QCOMPARE(w.errors, QStringList());
}

TOVMAR_TEST_MAIN(tst_AppSetup)
#include "tst_app_setup.moc"
