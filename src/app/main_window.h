// The main window: picture area, the right-hand panel of buttons, the menu, and the routing of every action.
#pragma once

#include "platform/hold_button.h"

#include <QMainWindow>
#include <QString>
#include <memory>

class QPushButton;
class QToolButton;
class QFrame;
class QMenu;
class QAction;

class TImage;
class TSpeedButton;
class TSettings;
class TFormText;
class t3dmain;
class TKocka;
class TRandom;

struct TForm1Options {
    QString SettingsFile = QStringLiteral("Tovmar.ini");
    QString TextFolder;      // empty: the current directory, then the executable's folder
    bool RunFormCreate = true; // tests may run FormCreate themselves
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // random: the program's generator, kept by reference.
    explicit TForm1(TRandom* random, TForm1Options options = {});
    ~TForm1() override;

    THoldButton* BitBtnrotx1;
    THoldButton* BitBtnrotx2;
    THoldButton* BitBtnroty1;
    THoldButton* BitBtnroty2;
    THoldButton* BitBtnrotz1;
    THoldButton* BitBtnrotz2;
    TImage* Image1;
    TSpeedButton* SpeedButtonpr;
    TSpeedButton* SpeedButtonrovn;
    THoldButton* BitBtnplus;
    THoldButton* BitBtnminus;
    TSpeedButton* SpeedButtonOznac;
    QPushButton* Buttonnorm;
    QFrame* Bevel1;
    QFrame* Bevel2;
    QFrame* Bevel3;
    QToolButton* TestKrokButton;
    QToolButton* BitBtnurobvsetko;
    QToolButton* ButtonZmaz;
    QToolButton* BitBtnGener;
    QAction* Monosti1;

    // The program's single instances, owned here and released by FormDestroy in this order.
    std::unique_ptr<TSettings> Settings;
    std::unique_ptr<TFormText> FormText;
    std::unique_ptr<TKocka> Kocka;
    std::unique_ptr<t3dmain> Main3D;

    void FormCreate();
    void FormDestroy();
    void FormResize();
    void DisableTools();

    void plochaklik(Qt::MouseButton button, int x, int y);
    void rotateon(QPushButton* button);
    void rotateoff();
    void zoomon(QPushButton* button);
    void zoomoff();
    void ButtonnormClick();
    void prepnipriamku();
    void SpeedButtonrovnClick();
    void SpeedButtonOznacClick();
    void TestKrokButtonClick();
    void BitBtnurobvsetkoClick();
    void ButtonZmazClick();
    void BitBtnGenerClick();
    void Monosti1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateComponents();
    void LayoutPanel(int clientWidth, int clientHeight);
    void CreateSceneAndCube();
    void PlaceOnScreen();
    void EnableTaskControls();
    void ShowText(int n);
    void Message(const QString& line1, const QString& line2);

    bool Ready = false;
    TRandom* Random;
    TForm1Options Options;
    QWidget* Client = nullptr;
};
