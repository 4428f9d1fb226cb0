// The main window's handlers: each wires one user action to the scene, the cube, the texts and the settings.
#include "app/main_window.h"

#include "app/window_placement.h"
#include "cube/kocka.h"
#include "instructions/text_okno.h"
#include "platform/picture_control.h"
#include "platform/speed_button.h"
#include "scene/t3dmain.h"
#include "settings/moznosti.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QPushButton>
#include <QToolButton>

namespace {
const T3DVektor kCubeCorner{-10, -10, -10};
constexpr double kCubeEdge = 20;
} // namespace

TForm1::TForm1(TRandom* random, TForm1Options options) : Random(random), Options(std::move(options)) {
    CreateComponents();
    if (Options.RunFormCreate)
        FormCreate();
}

TForm1::~TForm1() {
    if (Ready)
        FormDestroy();
}

// The instruction window belongs to this window and must not keep the program running without it; the settings
// are written when the window is released after the event loop ends.
void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (FormText)
        FormText->hide();
    QCoreApplication::quit();
}

void TForm1::FormCreate() {
    Ready = true;
    Settings = std::make_unique<TSettings>(Options.SettingsFile);
    Kocka.reset();
    FormText = std::make_unique<TFormText>(this, Options.TextFolder);
    PlaceOnScreen();
    FormText->show();
    ShowText(1);
    CreateSceneAndCube();
    Main3D->Redraw();
    if (Settings->AutoTaskOn())
        BitBtnGenerClick();
}

void TForm1::FormDestroy() {
    Settings.reset(); // writes the settings file
    FormText.reset();
    Kocka.reset();
    Main3D.reset();
    Ready = false;
}

// Both windows whole on the screen and side by side. Before the window manager has framed a window its frame is
// unknown; a generous guess keeps both inside the screen.
void TForm1::PlaceOnScreen() {
    constexpr QMargins kAssumedFrame{8, 32, 8, 8};
    const QScreen* where = screen();
    if (!where)
        return;
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : kAssumedFrame;
    const TWindowSizes sizes{size(), minimumSize(), FormText->size(), FormText->minimumSize()};
    const TWindowPlacement placement = PlaceWindows(where->availableGeometry(), frame, sizes);
    for (auto [window, client] : {std::pair<QWidget*, QRect>{this, placement.Main}, {FormText.get(), placement.Text}}) {
        window->resize(client.size());
        window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
    }
}

void TForm1::CreateSceneAndCube() {
    Main3D = std::make_unique<t3dmain>(
        Image1, std::vector<TToggle*>{SpeedButtonpr, SpeedButtonrovn, SpeedButtonOznac}, FormText.get());
    Kocka = std::make_unique<TKocka>(Main3D.get(), kCubeCorner, kCubeEdge);
    Kocka->Text = FormText.get();
    Kocka->Random = Random;
    Kocka->Settings = Settings.get();
    Kocka->DisableTools = [this] { DisableTools(); };
}

// A resize during FormCreate, before the scene exists, has nothing to reach.
void TForm1::FormResize() {
    if (Ready && Main3D)
        Main3D->ResizeView();
}

void TForm1::ShowText(int n) {
    if (FormText)
        FormText->ShowText(n);
}

void TForm1::Message(const QString& line1, const QString& line2) {
    if (!FormText)
        return;
    FormText->AddMessage(line1);
    FormText->AddMessage(line2);
    FormText->EndMessage();
}

void TForm1::DisableTools() {
    if (Main3D)
        Main3D->CancelTool(false);
    SpeedButtonpr->setEnabled(false);
    SpeedButtonrovn->setEnabled(false);
    SpeedButtonOznac->setEnabled(false);
    TestKrokButton->setEnabled(false);
    BitBtnurobvsetko->setEnabled(false);
}

void TForm1::EnableTaskControls() {
    SpeedButtonpr->setEnabled(true);
    SpeedButtonrovn->setEnabled(true);
    SpeedButtonOznac->setEnabled(true);
    TestKrokButton->setEnabled(true);
    BitBtnurobvsetko->setEnabled(true);
    BitBtnGener->setEnabled(false);
    ShowText(0);
}

void TForm1::plochaklik(Qt::MouseButton button, int x, int y) {
    if (!Main3D)
        return;
    if (button == Qt::RightButton) {
        Main3D->PanTo(x, y);
        return;
    }
    if (button != Qt::LeftButton || !Kocka)
        return;
    if (Kocka->HasThreePoints()) {
        Main3D->ToolClick(x, y);
        return;
    }
    if (Kocka->PlacePoint(x, y))
        Main3D->Redraw();
    if (Kocka->PointsCollinear())
        Message(QStringLiteral("Tri body na priamke neurčujú rovinu!"),
                QStringLiteral("Nejaký alebo všetky musíte zrušiť"));
    if (Kocka->HasThreePoints())
        EnableTaskControls();
}

void TForm1::rotateon(QPushButton* button) {
    if (!Main3D)
        return;
    const int axis = (button == BitBtnrotx1 || button == BitBtnrotx2) ? 0
                     : (button == BitBtnroty1 || button == BitBtnroty2) ? 1
                                                                         : 2;
    const int direction = (button == BitBtnrotx1 || button == BitBtnroty1 || button == BitBtnrotz1) ? 1 : -1;
    Main3D->StartRotation(axis, direction);
}

void TForm1::rotateoff() {
    if (Main3D)
        Main3D->StopRotation();
}

void TForm1::zoomon(QPushButton* button) {
    if (Main3D)
        Main3D->StartZoom(button == BitBtnplus ? 1 : -1);
}

void TForm1::zoomoff() {
    if (Main3D)
        Main3D->StopZoom();
}

void TForm1::ButtonnormClick() {
    if (!Main3D)
        return;
    Main3D->CenterOrigin();
    Main3D->ResetAxes();
    Main3D->Redraw();
}

void TForm1::prepnipriamku() {
    if (!Main3D)
        return;
    if (SpeedButtonpr->Down()) {
        Main3D->BeginLineTool();
    } else {
        Main3D->CancelTool(true);
        Main3D->Redraw();
    }
}

void TForm1::SpeedButtonrovnClick() {
    if (!Main3D)
        return;
    if (SpeedButtonrovn->Down()) {
        Main3D->BeginParallelTool();
    } else {
        Main3D->CancelTool(true);
        Main3D->Redraw();
    }
}

void TForm1::SpeedButtonOznacClick() {
    if (!Main3D)
        return;
    if (SpeedButtonOznac->Down()) {
        Main3D->BeginMarkTool(Kocka.get());
    } else {
        Main3D->CancelTool(true);
        Main3D->Redraw();
    }
}

void TForm1::TestKrokButtonClick() {
    if (!Kocka)
        return;
    Kocka->AdviceMode = true;
    if (Kocka->SolveStep()) {
        Main3D->CancelTool(true);
        Main3D->Redraw();
    }
}

void TForm1::BitBtnurobvsetkoClick() {
    if (!Kocka)
        return;
    Kocka->AdviceMode = false;
    bool first = true;
    while (Kocka->SolveStep())
        if (first) {
            Main3D->CancelTool(true);
            first = false;
        }
    Main3D->Redraw();
}

void TForm1::ButtonZmazClick() {
    if (Main3D)
        Main3D->CancelTool(true);
    SpeedButtonpr->setEnabled(false);
    SpeedButtonrovn->setEnabled(false);
    SpeedButtonOznac->setEnabled(false);
    TestKrokButton->setEnabled(false);
    BitBtnurobvsetko->setEnabled(false);
    BitBtnGener->setEnabled(true);
    // A message about the old cube would read as if it spoke of the new one.
    if (FormText)
        FormText->DismissFinishedMessage();
    ShowText(1);
    Kocka.reset();
    Main3D.reset();
    CreateSceneAndCube();
    Main3D->Redraw();
    if (Settings && Settings->AutoTaskOn())
        BitBtnGenerClick();
}

void TForm1::BitBtnGenerClick() {
    if (!Kocka)
        return;
    if (FormText)
        FormText->DismissFinishedMessage();
    if (!Kocka->GenerateTask()) {
        // Points entered by hand may have been removed even though no task was set.
        Main3D->Redraw();
        BitBtnGener->setEnabled(true);
        Message(QStringLiteral("Všetky možnosti zadania sú vypnuté"),
                QStringLiteral("Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia"));
        return;
    }
    Main3D->Redraw();
    EnableTaskControls();
}

void TForm1::Monosti1Click() {
    if (!FormText || !Settings)
        return;
    const int remembered = FormText->CurrentText;
    ShowText(9);
    {
        TformSettings dialog(this);
        dialog.LoadSettings(*Settings);
        if (dialog.exec() == QDialog::Accepted)
            dialog.StoreSettings(*Settings);
    }
    ShowText(remembered);
}
