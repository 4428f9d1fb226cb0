// The settings file read at start and written at release, and the options dialog that edits the settings.
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/moznosti.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
enum class TDialogUse { None, Confirm, Cancel };

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

std::array<QCheckBox*, 5> Boxes(const TformSettings& dialog) {
    return {dialog.CheckBoxlahke, dialog.CheckBoxrovnobezky, dialog.CheckBoxpredlz, dialog.CheckBoxbrutal,
            dialog.CheckBoxauto};
}
} // namespace

Q_DECLARE_METATYPE(TDialogUse)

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
    void saveThrows();

    void boxesMatchBits_data();
    void boxesMatchBits();
    void dialogTexts();
    void dialogResult_data();
    void dialogResult();

  private:
    QStringList Errors;
    TErrorReporter OldReporter;
    std::unique_ptr<QTemporaryDir> Dir;
    QString OldCurrent;
};

void tst_Settings::initTestCase() {
    OldReporter = SetErrorReporter([this](const QString& text) { Errors << text; });
    OldCurrent = QDir::currentPath();
}

void tst_Settings::init() {
    Errors.clear();
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    QVERIFY(QDir::setCurrent(Dir->path()));
}

void tst_Settings::cleanup() {
    QDir::setCurrent(OldCurrent);
}

void tst_Settings::cleanupTestCase() {
    SetErrorReporter(OldReporter);
}

void tst_Settings::file_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<TDialogUse>("use");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("autoTask");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("no file") << false << QByteArray() << TDialogUse::None << 15 << 0
                             << QByteArray("\x0F\x00", 2);
    QTest::newRow("one byte") << true << QByteArray("\x05") << TDialogUse::None << 15 << 0
                              << QByteArray("\x0F\x00", 2);
    QTest::newRow("empty file") << true << QByteArray() << TDialogUse::None << 15 << 0
                                << QByteArray("\x0F\x00", 2);
    QTest::newRow("FF 02 confirmed unchanged")
        << true << QByteArray("\xFF\x02") << TDialogUse::Confirm << 0xFF << 2 << QByteArray("\x0F\x01");
    QTest::newRow("00 00") << true << QByteArray("\x00\x00", 2) << TDialogUse::None << 0 << 0
                           << QByteArray("\x00\x00", 2);
    QTest::newRow("cancelled") << true << QByteArray("\x05\x01") << TDialogUse::Cancel << 5 << 1
                               << QByteArray("\x05\x01");
    QTest::newRow("three bytes") << true << QByteArray("\x0A\x01\x07") << TDialogUse::None << 10 << 1
                                 << QByteArray("\x0A\x01");
}

void tst_Settings::file() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(TDialogUse, use);
    const QString path = QDir(Dir->path()).filePath("Tovmar.ini");
    if (exists)
        WriteFile(path, before);

    {
        TSettings settings(path);
        QTEST(int(settings.TaskKinds), "kinds");
        QTEST(int(settings.AutoTask), "autoTask");
        if (use != TDialogUse::None) {
            TformSettings dialog;
            dialog.LoadSettings(settings);
            // Clicking every box in a cancelled dialog must not reach the settings.
            if (use == TDialogUse::Cancel) {
                dialog.show();
                for (QCheckBox* box : Boxes(dialog))
                    QTest::mouseClick(box, Qt::LeftButton);
            } else {
                dialog.StoreSettings(settings);
            }
        }
    }

    QTEST(ReadFile(path), "after");
    QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));
}

void tst_Settings::defaultNameInCurrentFolder() {
    WriteFile("Tovmar.ini", "\x03\x01");
    {
        TSettings settings;
        QCOMPARE(int(settings.TaskKinds), 3);
        QVERIFY(settings.AutoTaskOn());
        settings.TaskKinds = 6;
    }
    QCOMPARE(ReadFile(QDir(Dir->path()).filePath("Tovmar.ini")), QByteArray("\x06\x01"));
}

void tst_Settings::cannotCreate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");

    QTest::newRow("folder in place of the file") << "Tovmar.ini"
                                                 << "Tovmar.ini";
    QTest::newRow("missing folder") << "nic/Tovmar.ini" << QString();
}

void tst_Settings::cannotCreate() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    if (!folder.isEmpty())
        QVERIFY(QDir().mkdir(folder));

    {
        TSettings settings(name);
        QCOMPARE(int(settings.TaskKinds), 15);
        QCOMPARE(int(settings.AutoTask), 0);
    }

    QCOMPARE(Errors, QStringList{"Cannot create file " + name});
    QCOMPARE(QDir(Dir->path()).entryList(QDir::Files), QStringList{});
}

void tst_Settings::saveThrows() {
    QVERIFY(QDir().mkdir("Tovmar.ini"));
    TSettings settings;

    try {
        settings.Save();
        QFAIL("no error for a file that cannot be created");
    } catch (const EFCreateError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), "Cannot create file Tovmar.ini");
    }
}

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
    TSettings settings(QDir(Dir->path()).filePath("Tovmar.ini"));
    settings.TaskKinds = uint8_t(kinds | 0xF0);
    settings.AutoTask = uint8_t(autoTask * 7);
    TformSettings dialog;

    dialog.LoadSettings(settings);
    for (int b = 0; b < 5; ++b)
        QCOMPARE(Boxes(dialog)[b]->isChecked(), b == box);

    settings.TaskKinds = 0xFF;
    settings.AutoTask = 3;
    dialog.StoreSettings(settings);
    QCOMPARE(int(settings.TaskKinds), kinds);
    QCOMPARE(int(settings.AutoTask), autoTask);
}

void tst_Settings::dialogTexts() {
    TformSettings dialog;

    QCOMPARE(dialog.windowTitle(), "Možnosti");
    QCOMPARE(dialog.height(), 234);
    QVERIFY(dialog.width() >= 222); // wider where the font needs it for a whole caption
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(dialog.Label1->text(), "Zadávať z nasledujúcich možností:");

    struct TExpected {
        QAbstractButton* Control;
        QString Caption;
        QString Tip;
        QRect Geometry;
    };
    const TExpected expected[] = {
        {dialog.CheckBoxlahke, "Stačí spojiť", "Najľahšie", {8, 24, 199, 17}},
        {dialog.CheckBoxrovnobezky, "Stačí robiť rovnobežky", "", {8, 48, 199, 17}},
        {dialog.CheckBoxpredlz, "Je nutné predlžovať hranu", "", {8, 72, 199, 17}},
        {dialog.CheckBoxbrutal,
         "Žiadne 2 body nie sú v jednej stene",
         "Pri tomto type úlohy je nutný zložitý postup",
         {8, 96, 199, 17}},
        {dialog.CheckBoxauto, "Automaticky zadať body", "Zadať body vždy pri novej kocke", {8, 152, 193, 17}},
        {dialog.Button1, "OK", "Zavrieť okno a použiť zmeny", {8, 192, 89, 33}},
        {dialog.Button2, "Zrušiť", "Zavrieť okno a ignorovať zmeny", {120, 192, 89, 33}},
    };
    for (const TExpected& e : expected) {
        QCOMPARE(e.Control->text(), e.Caption);
        QCOMPARE(e.Control->toolTip(), e.Tip);
        // Where it was laid out, at least as large; larger only where the font needs it for the whole text.
        QCOMPARE(e.Control->pos(), e.Geometry.topLeft());
        QVERIFY(e.Control->width() >= e.Geometry.width() && e.Control->height() >= e.Geometry.height());
    }
}

void tst_Settings::dialogResult_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("OK") << 1 << int(QDialog::Accepted);
    QTest::newRow("Zrušiť") << 2 << int(QDialog::Rejected);
    QTest::newRow("frame close") << 0 << int(QDialog::Rejected);
}

void tst_Settings::dialogResult() {
    QFETCH(int, button);
    TformSettings dialog;
    dialog.setResult(-1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (button == 0)
        dialog.close();
    else
        QTest::mouseClick(button == 1 ? dialog.Button1 : dialog.Button2, Qt::LeftButton);

    QTEST(dialog.result(), "result");
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
