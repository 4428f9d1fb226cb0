// The program's set-up before its window: Qt's own dialogs in Slovak.
#include "test_main.h"
#include "window_fixture.h"

#include "app/application_setup.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// The texts a widget and its buttons show, "objectName=text" for labels, the bare text for buttons.
QStringList shownTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            texts << label->objectName() + "=" + label->text();
    for (const QDialogButtonBox* box : widget.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    return texts;
}
} // namespace

Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)

class tst_AppSetup : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void standardButtons_data();
    void standardButtons();
    void openDialog();
};

// What main() does before the first window.
void tst_AppSetup::initTestCase() {
    configureApplication();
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
    QDialogButtonBox box(button);
    QTEST(box.button(button)->text(), "text");
}

// "Súbor → Otvoriť…" of the real window: Qt's own file dialog speaks Slovak, labels and buttons.
void tst_AppSetup::openDialog() {
    WindowFixture w;
    QStringList texts;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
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
    for (const char* text : {"lookInLabel=Hľadať v:", "fileNameLabel=&Názov súboru:",
                             "fileTypeLabel=Súbory typu:", "&Otvoriť", "Zrušiť"})
        QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));
}

TOVMAR_TEST_MAIN(tst_AppSetup)
#include "tst_app_setup.moc"
