// The main window's components: positions, captions, hints, pictures and the wiring of their events.
#include "app/main_window.h"

#include "app/button_pictures.h"
#include "app/client_area.h"
#include "platform/hold_button.h"
#include "platform/picture_control.h"
#include "platform/speed_button.h"

#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <array>

namespace {
// Client area at the window's default size; the panel keeps its distance from the right edge.
constexpr int kClientWidth = 782;
constexpr int kClientHeight = 469;
constexpr int kMinClientWidth = 492;
constexpr int kMinClientHeight = 465;
constexpr int kPictureGap = kClientWidth - 621; // the panel's share of the width

struct TPlace {
    int left, top, width, height;
};

THoldButton* RotateButton(QWidget* parent, const char* axis, TPictureKind picture) {
    auto* b = new THoldButton(QString::fromLatin1(axis), parent);
    b->setIcon(ButtonPicture(picture));
    b->setIconSize(ButtonPictureSize(picture));
    b->setLayoutDirection(Qt::RightToLeft); // the picture stands right of the axis letter
    b->setToolTip(QStringLiteral("Otočiť obrázok"));
    return b;
}

void SetupPanelButton(QToolButton* b, const QString& caption, const QString& hint, TPictureKind picture) {
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(ButtonPicture(picture));
    b->setIconSize(ButtonPictureSize(picture));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::StrongFocus);
    QFont font = b->font();
    font.setPixelSize(10); // "Rovnobežka" must fit the 65-pixel button
    b->setFont(font);
}
} // namespace

void TForm1::CreateComponents() {
    setWindowTitle(QStringLiteral("Tovmar kocky"));
    auto* client = new TClientArea(this);
    Client = client;
    setCentralWidget(client);

    Image1 = new TImage(client);
    Image1->setToolTip(QString()); // its hint is not shown
    Image1->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { plochaklik(b, x, y); };
    Image1->OnResize = [this] { FormResize(); };

    BitBtnrotx1 = RotateButton(client, "x", TPictureKind::RotateAnticlockwise);
    BitBtnrotx2 = RotateButton(client, "x", TPictureKind::RotateClockwise);
    BitBtnroty1 = RotateButton(client, "y", TPictureKind::RotateAnticlockwise);
    BitBtnroty2 = RotateButton(client, "y", TPictureKind::RotateClockwise);
    BitBtnrotz1 = RotateButton(client, "z", TPictureKind::RotateAnticlockwise);
    BitBtnrotz2 = RotateButton(client, "z", TPictureKind::RotateClockwise);
    for (THoldButton* b : {BitBtnrotx1, BitBtnrotx2, BitBtnroty1, BitBtnroty2, BitBtnrotz1, BitBtnrotz2}) {
        b->OnHoldStart = [this, b] { rotateon(b); };
        b->OnHoldEnd = [this] { rotateoff(); };
    }

    BitBtnplus = new THoldButton(client);
    BitBtnplus->setIcon(ButtonPicture(TPictureKind::ZoomIn));
    BitBtnplus->setIconSize(ButtonPictureSize(TPictureKind::ZoomIn));
    BitBtnplus->setToolTip(QStringLiteral("Zväčšiť obrázok"));
    BitBtnminus = new THoldButton(client);
    BitBtnminus->setIcon(ButtonPicture(TPictureKind::ZoomOut));
    BitBtnminus->setIconSize(ButtonPictureSize(TPictureKind::ZoomOut));
    BitBtnminus->setToolTip(QStringLiteral("Zmenšiť obrázok"));
    for (THoldButton* b : {BitBtnplus, BitBtnminus}) {
        b->OnHoldStart = [this, b] { zoomon(b); };
        b->OnHoldEnd = [this] { zoomoff(); };
    }

    Buttonnorm = new QPushButton(QStringLiteral("NORM"), client);
    Buttonnorm->setToolTip(QStringLiteral("Základná veľkosť, otočenie a posunutie"));
    connect(Buttonnorm, &QPushButton::clicked, this, [this] { ButtonnormClick(); });

    Bevel1 = new QFrame(client);
    Bevel2 = new QFrame(client);
    Bevel3 = new QFrame(client);
    for (QFrame* f : {Bevel1, Bevel2, Bevel3}) {
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
    }

    SpeedButtonpr = new TSpeedButton(client);
    SpeedButtonrovn = new TSpeedButton(client);
    SpeedButtonOznac = new TSpeedButton(client);
    SetupPanelButton(SpeedButtonpr, QStringLiteral("Priamka"), QStringLiteral("Spojiť 2 body priamkou"),
                     TPictureKind::Line);
    SetupPanelButton(SpeedButtonrovn, QStringLiteral("Rovnobežka"), QStringLiteral("Rysovať rovnobežku"),
                     TPictureKind::Parallel);
    SetupPanelButton(SpeedButtonOznac, QStringLiteral("Označ rez"), QStringLiteral("Označiť body a úsečky rezu"),
                     TPictureKind::MarkSection);
    MakeToggleGroup({SpeedButtonpr, SpeedButtonrovn, SpeedButtonOznac});
    SpeedButtonpr->OnClick = [this] { prepnipriamku(); };
    SpeedButtonrovn->OnClick = [this] { SpeedButtonrovnClick(); };
    SpeedButtonOznac->OnClick = [this] { SpeedButtonOznacClick(); };

    TestKrokButton = new QToolButton(client);
    BitBtnurobvsetko = new QToolButton(client);
    ButtonZmaz = new QToolButton(client);
    BitBtnGener = new QToolButton(client);
    SetupPanelButton(TestKrokButton, QStringLiteral("Poraď"), QStringLiteral("Počítač urobí ďalší krok"),
                     TPictureKind::Advice);
    SetupPanelButton(BitBtnurobvsetko, QStringLiteral("Urob celý"), QStringLiteral("Počítač nakreslí celé riešenie"),
                     TPictureKind::SolveAll);
    SetupPanelButton(ButtonZmaz, QStringLiteral("Nová kocka"), QStringLiteral("Zmazať všetko okrem kocky"),
                     TPictureKind::NewCube);
    SetupPanelButton(BitBtnGener, QStringLiteral("Zadanie"), QStringLiteral("Počítač zadá body roviny sám"),
                     TPictureKind::Task);
    connect(TestKrokButton, &QToolButton::clicked, this, [this] { TestKrokButtonClick(); });
    connect(BitBtnurobvsetko, &QToolButton::clicked, this, [this] { BitBtnurobvsetkoClick(); });
    connect(ButtonZmaz, &QToolButton::clicked, this, [this] { ButtonZmazClick(); });
    connect(BitBtnGener, &QToolButton::clicked, this, [this] { BitBtnGenerClick(); });

    for (QWidget* w : {static_cast<QWidget*>(SpeedButtonpr), static_cast<QWidget*>(SpeedButtonrovn),
                       static_cast<QWidget*>(SpeedButtonOznac), static_cast<QWidget*>(TestKrokButton),
                       static_cast<QWidget*>(BitBtnurobvsetko)})
        w->setEnabled(false);

    const std::array<QWidget*, 13> focusOrder{BitBtnrotx1, BitBtnrotx2, BitBtnroty1,    BitBtnroty2,      BitBtnrotz1,
                                              BitBtnrotz2, BitBtnplus,  BitBtnminus,    Buttonnorm,       TestKrokButton,
                                              BitBtnurobvsetko, ButtonZmaz, BitBtnGener};
    for (size_t i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);

    Monosti1 = menuBar()->addAction(QStringLiteral("Možnosti"));
    connect(Monosti1, &QAction::triggered, this, [this] { Monosti1Click(); });

    client->OnResize = [this](int w, int h) { LayoutPanel(w, h); };
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(kMinClientWidth, kMinClientHeight + menuHeight);
    move(192, 103);
    resize(kClientWidth, kClientHeight + menuHeight);
    LayoutPanel(kClientWidth, kClientHeight);
}

// Everything but the picture keeps its distance from the right edge; the picture takes the rest.
void TForm1::LayoutPanel(int clientWidth, int clientHeight) {
    const int shift = clientWidth - kClientWidth;
    const std::array<std::pair<QWidget*, TPlace>, 20> places{{
        {BitBtnrotx1, {636, 8, 41, 41}},       {BitBtnrotx2, {636, 56, 41, 41}},
        {BitBtnroty1, {684, 8, 41, 41}},       {BitBtnroty2, {684, 56, 41, 41}},
        {BitBtnrotz1, {732, 8, 41, 41}},       {BitBtnrotz2, {732, 56, 41, 41}},
        {BitBtnplus, {636, 104, 41, 41}},      {BitBtnminus, {684, 104, 41, 41}},
        {Buttonnorm, {732, 104, 41, 41}},      {Bevel3, {636, 152, 137, 2}},
        {SpeedButtonpr, {636, 160, 65, 65}},   {SpeedButtonrovn, {708, 160, 65, 65}},
        {SpeedButtonOznac, {636, 232, 65, 65}}, {Bevel1, {636, 304, 137, 2}},
        {TestKrokButton, {636, 312, 65, 65}},  {BitBtnurobvsetko, {708, 312, 65, 65}},
        {Bevel2, {636, 384, 137, 2}},          {ButtonZmaz, {636, 392, 65, 65}},
        {BitBtnGener, {708, 392, 65, 65}},     {nullptr, {0, 0, 0, 0}},
    }};
    for (const auto& [widget, p] : places)
        if (widget)
            widget->setGeometry(p.left + shift, p.top, p.width, p.height);
    Image1->setGeometry(0, 0, std::max(clientWidth - kPictureGap, 1), std::max(clientHeight, 1));
}
