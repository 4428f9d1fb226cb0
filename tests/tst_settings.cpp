// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file read at start and written when the window ends, and the options dialog that edits the
// settings.
#include "test_main.h"
#include "test_files.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// How a row of file() treats the dialog between loading and saving: None leaves it out, Confirm
// copies its boxes back with storeSettings, and Cancel clicks the boxes but drops the dialog
// without storing.
enum class DialogUse { None, Confirm, Cancel };

// A file that cannot be opened gives the text "(missing)", so that it never compares equal to an
// empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A control of the dialog by its object name; fails the test when it is missing.
template <typename T = QWidget> T* child(const OptionsDialog& dialog, const char* name) {
    // The search matches type as well as name, so a control of another type counts as missing.
    // Callers may use the result without a null check, because qFatal ends the program.
    T* control = dialog.findChild<T*>(QLatin1String(name));
    if (!control)
        qFatal("the options dialog has no control %s", name);
    return control;
}

// The task kinds 0..3, then the automatic task.
std::array<QCheckBox*, 5> boxes(const OptionsDialog& dialog) {
    // The order matters: places 0 to 3 are also the bit numbers in the task kinds, and
    // boxesMatchBits_data refers to the boxes by these places.
    return {child<QCheckBox>(dialog, "joinBox"), child<QCheckBox>(dialog, "parallelBox"),
            child<QCheckBox>(dialog, "extendBox"), child<QCheckBox>(dialog, "skewBox"),
            child<QCheckBox>(dialog, "autoTaskBox")};
}
} // namespace

// Lets the "use" column of file_data carry the enum. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogUse)

class tst_Settings : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void file_data();
    void file();
    void defaultNameInCurrentFolder();
    void cannotCreate_data();
    void cannotCreate();
    void missingFolderIsMade_data();
    void missingFolderIsMade();
    void saveThrows();

    void boxesMatchBits_data();
    void boxesMatchBits();
    void dialogTexts();
    void dialogResult_data();
    void dialogResult();

  private:
    // Messages caught by the reporter since the latest init(); tests compare the whole list, so an
    // extra message fails them too.
    QStringList errors;
    ErrorReporter oldReporter;
    // A new folder for each test row. Assigning the next one in init() destroys the old object,
    // which deletes its folder.
    std::unique_ptr<QTemporaryDir> dir;
    QString oldCurrent;
};

void tst_Settings::initTestCase() {
    // The lambda holds this object's address, so the old reporter must be put back before the
    // object is destroyed; cleanupTestCase() does that.
    oldReporter = setErrorReporter([this](const QString& text) { errors << text; });
    oldCurrent = QDir::currentPath();
}

void tst_Settings::init() {
    errors.clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Tests that give a bare "Tovmar.ini" rely on this: relative names now resolve inside the
    // temporary folder.
    QVERIFY(QDir::setCurrent(dir->path()));
}

void tst_Settings::cleanup() {
    // Step out of the folder before the next init() deletes it, since some systems refuse to
    // remove a process's current folder.
    QDir::setCurrent(oldCurrent);
}

void tst_Settings::cleanupTestCase() {
    setErrorReporter(oldReporter);
}

// The first byte holds the task kinds and the second the automatic task. A file with fewer than
// two bytes gives the defaults 15 and 0.
void tst_Settings::file_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<DialogUse>("use");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("autoTask");
    QTest::addColumn<QByteArray>("after");

    // The length 2 is spelled out because the array would otherwise end before the zero byte.
    QTest::newRow("no file") << false << QByteArray() << DialogUse::None << 15 << 0
                             << QByteArray("\x0F\x00", 2);
    // The lone 05 is not taken as the kinds: both values fall back to the defaults.
    QTest::newRow("one byte") << true << QByteArray("\x05") << DialogUse::None << 15 << 0
                              << QByteArray("\x0F\x00", 2);
    QTest::newRow("empty file") << true << QByteArray() << DialogUse::None << 15 << 0
                                << QByteArray("\x0F\x00", 2);
    // Loading keeps the raw bytes, FF and 2. The dialog has only four kind boxes and one box for
    // the automatic task, so storing it unchanged still turns them into 0F and 01.
    QTest::newRow("FF 02 confirmed unchanged")
        << true << QByteArray("\xFF\x02") << DialogUse::Confirm << 0xFF << 2 << QByteArray("\x0F\x01");
    // Two zero bytes are a valid file: having no kind chosen is kept and not replaced by 15.
    QTest::newRow("00 00") << true << QByteArray("\x00\x00", 2) << DialogUse::None << 0 << 0
                           << QByteArray("\x00\x00", 2);
    QTest::newRow("cancelled") << true << QByteArray("\x05\x01") << DialogUse::Cancel << 5 << 1
                               << QByteArray("\x05\x01");
    // The third byte is ignored on reading and gone after saving, so the file must be cut to two
    // bytes.
    QTest::newRow("three bytes") << true << QByteArray("\x0A\x01\x07") << DialogUse::None << 10 << 1
                                 << QByteArray("\x0A\x01");
}

void tst_Settings::file() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(DialogUse, use);
    const QString path = QDir(dir->path()).filePath("Tovmar.ini");
    if (exists)
        writeFile(path, before);

    {
        Settings settings(path);
        // QTEST compares with the named column of the current row and needs the same type, hence
        // the casts to int.
        QTEST(int(settings.taskKinds()), "kinds");
        QTEST(int(settings.autoTask()), "autoTask");
        if (use != DialogUse::None) {
            OptionsDialog dialog;
            dialog.loadSettings(settings);
            // Clicking every box in a cancelled dialog must not reach the settings.
            if (use == DialogUse::Cancel) {
                dialog.show();
                // Kinds 5 with the automatic task on become 10 and off in the boxes, so a leak
                // into the settings would save 0A 00 instead of 05 01.
                for (QCheckBox* box : boxes(dialog))
                    QTest::mouseClick(box, Qt::LeftButton);
            } else {
                dialog.storeSettings(settings);
            }
        }
        settings.saveReportingErrors(); // as the window does at the end
    }

    QTEST(readFile(path), "after");
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void tst_Settings::defaultNameInCurrentFolder() {
    writeFile("Tovmar.ini", "\x03\x01");
    {
        Settings settings;
        QCOMPARE(int(settings.taskKinds()), 3);
        QVERIFY(settings.autoTaskOn());
        // Only the kinds change, from 3 to 6; the second byte must come through the save as it was
        // loaded.
        settings.setTaskKinds(6);
        settings.saveReportingErrors();
    }
    QCOMPARE(readFile(QDir(dir->path()).filePath("Tovmar.ini")), QByteArray("\x06\x01"));
}

void tst_Settings::cannotCreate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file"); // a plain file made first

    QTest::newRow("folder in place of the file") << "Tovmar.ini"
                                                 << "Tovmar.ini" << QString();
    // With a plain file called "nic" in the way, the folder of that name cannot be made either.
    QTest::newRow("file in place of its folder") << "nic/Tovmar.ini" << QString() << "nic";
}

void tst_Settings::cannotCreate() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    if (!folder.isEmpty())
        QVERIFY(QDir().mkdir(folder));
    if (!file.isEmpty())
        writeFile(file, "x");

    {
        Settings settings(name);
        // Loading falls back to the defaults without a message; the single error expected below
        // comes from the whole load and save together.
        QCOMPARE(int(settings.taskKinds()), 15);
        QCOMPARE(int(settings.autoTask()), 0);
        settings.saveReportingErrors();
    }

    QCOMPARE(errors, QStringList{"Súbor „" + name + "“ sa nedá vytvoriť."});
    // The failed save must leave no stray file behind. A folder called Tovmar.ini is not listed
    // here, because only files are asked for.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), file.isEmpty() ? QStringList{} : QStringList{file});
}

void tst_Settings::missingFolderIsMade_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("one level") << "tovmar/Tovmar.ini";
    QTest::newRow("two levels, as ~/.config/tovmar") << ".config/tovmar/Tovmar.ini";
}

// The user's configuration folder need not exist before the first exit.
void tst_Settings::missingFolderIsMade() {
    QFETCH(QString, name);
    const QString path = QDir(dir->path()).filePath(name);
    {
        Settings settings(path);
        // Kinds 9 are bits 0 and 3. Neither value is a default, so the bytes 09 01 can only come
        // from these two calls.
        settings.setTaskKinds(9);
        settings.setAutoTask(true);
        settings.saveReportingErrors();
    }
    QCOMPARE(errors, QStringList());
    QCOMPARE(readFile(path), QByteArray("\x09\x01"));
}

// save() lets the error out as an exception, while saveReportingErrors() in the tests above passes
// it to the reporter.
void tst_Settings::saveThrows() {
    QVERIFY(QDir().mkdir("Tovmar.ini"));
    Settings settings;

    try {
        settings.save();
        QFAIL("no error for a file that cannot be created");
    } catch (const FileCreateError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), "Súbor „Tovmar.ini“ sa nedá vytvoriť.");
    }
}

// Each row sets exactly one bit or the automatic task, so two swapped boxes cannot go unnoticed.
void tst_Settings::boxesMatchBits_data() {
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("autoTask");
    QTest::addColumn<int>("box");

    QTest::newRow("Stačí spojiť") << 1 << 0 << 0;
    QTest::newRow("Stačí robiť rovnobežky") << 2 << 0 << 1;
    QTest::newRow("Je nutné predlžovať hranu") << 4 << 0 << 2;
    QTest::newRow("Žiadne 2 body nie sú v jednej stene") << 8 << 0 << 3;
    QTest::newRow("Automaticky zadať body") << 0 << 1 << 4;
}

void tst_Settings::boxesMatchBits() {
    QFETCH(int, kinds);
    QFETCH(int, autoTask);
    QFETCH(int, box);
    // Bytes only a file can give: kinds beyond bit 3, and an automatic task other than 0 or 1.
    const QString loadedPath = QDir(dir->path()).filePath("Tovmar.ini");
    // For kinds 4 the file holds F4 00, and for the automatic task F0 07: the high bits must tick
    // no box, and 7 must count as on.
    const char bytes[] = {char(kinds | 0xF0), char(autoTask * 7)};
    writeFile(loadedPath, QByteArray(bytes, 2));
    Settings loaded(loadedPath);
    OptionsDialog dialog;

    dialog.loadSettings(loaded);
    for (int b = 0; b < 5; ++b)
        QCOMPARE(boxes(dialog)[b]->isChecked(), b == box);

    const QString storedPath = QDir(dir->path()).filePath("stored.ini");
    // Starting with every kind bit set and a nonzero automatic task shows that storing also clears
    // what the dialog leaves unticked.
    writeFile(storedPath, "\xFF\x03");
    Settings stored(storedPath);
    dialog.storeSettings(stored);
    QCOMPARE(int(stored.taskKinds()), kinds);
    QCOMPARE(int(stored.autoTask()), autoTask);
}

void tst_Settings::dialogTexts() {
    OptionsDialog dialog;
    dialog.show();
    // The sizes and places checked below are final only once the window is laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), "Možnosti");
    // Equal limits mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(child<QLabel>(dialog, "kindsLabel")->text(), "Zadávať z nasledujúcich možností:");

    struct Expected {
        QAbstractButton* control;
        QString caption;
        QString tip;
    };
    // The kinds numbered as the worksheet and --kinds number them.
    const Expected expected[] = {
        {child<QAbstractButton>(dialog, "joinBox"), "1. Stačí spojiť", "Najľahšie"},
        {child<QAbstractButton>(dialog, "parallelBox"), "2. Stačí robiť rovnobežky", ""},
        {child<QAbstractButton>(dialog, "extendBox"), "3. Je nutné predlžovať hranu", ""},
        {child<QAbstractButton>(dialog, "skewBox"), "4. Žiadne 2 body nie sú v jednej stene",
         "Pri tomto type úlohy je nutný zložitý postup"},
        {child<QAbstractButton>(dialog, "autoTaskBox"), "Automaticky zadať body",
         "Zadať body vždy pri novej kocke"},
        {child<QAbstractButton>(dialog, "okButton"), "OK", "Zavrieť okno a použiť zmeny"},
        {child<QAbstractButton>(dialog, "cancelButton"), "Zrušiť", "Zavrieť okno a ignorovať zmeny"},
    };
    for (const Expected& e : expected) {
        QCOMPARE(e.control->text(), e.caption);
        QCOMPARE(e.control->toolTip(), e.tip);
    }
    // Nothing touches the dialog's edge (the heading stood at its top) or another control.
    QList<QWidget*> controls{child<QLabel>(dialog, "kindsLabel")};
    for (const Expected& e : expected)
        controls << e.control;
    // One pixel is taken off every side, so a control starting at x = 0 or y = 0 fails.
    const QRect inside = dialog.rect().adjusted(1, 1, -1, -1);
    // geometry() is relative to the parent widget, so these comparisons hold only while the
    // controls are direct children of the dialog.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(inside.contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
        // A control narrower than its size hint could cut off its caption.
        QVERIFY2(controls[i]->width() >= controls[i]->sizeHint().width(),
                 qPrintable(controls[i]->objectName()));
        // Starting at i + 1 tests each pair once: 28 pairs for the 8 controls.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + " " + controls[j]->objectName()));
    }
}

// Button 1 is OK, 2 is "Zrušiť", and 0 closes the window without clicking either.
void tst_Settings::dialogResult_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("OK") << 1 << int(QDialog::Accepted);
    QTest::newRow("Zrušiť") << 2 << int(QDialog::Rejected);
    QTest::newRow("frame close") << 0 << int(QDialog::Rejected);
}

void tst_Settings::dialogResult() {
    QFETCH(int, button);
    OptionsDialog dialog;
    // A new dialog's result already equals Rejected, so -1 is set first to prove that closing
    // writes the result.
    dialog.setResult(-1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // QDialog treats closing a visible window as a rejection, which is why the dialog must be
    // shown first.
    if (button == 0)
        dialog.close();
    else
        QTest::mouseClick(child<QPushButton>(dialog, button == 1 ? "okButton" : "cancelButton"),
                          Qt::LeftButton);

    QTEST(dialog.result(), "result");
    QVERIFY(!dialog.isVisible());
}

TOVMAR_TEST_MAIN(tst_Settings)
#include "tst_settings.moc"
