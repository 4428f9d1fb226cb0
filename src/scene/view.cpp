// The parallel projection: axis images and origin, rotation, zoom, shift, reset and resize.
#include "scene/t3dmain.h"

#include "platform/picture.h"

#include <QTimer>
#include <cmath>

namespace {
// Default images of the space unit vectors, in pixels.
constexpr T2DVektor kDefaultAxisX{0, 7.28286};
constexpr T2DVektor kDefaultAxisY{-8, -3};
constexpr T2DVektor kDefaultAxisZ{4.8, -5};
} // namespace

T2DVektor t3dmain::ToScreen(T3DVektor p) const {
    return Add2(Add2(Add2(Scale2(AxisX, p.x), Scale2(AxisY, p.y)), Scale2(AxisZ, p.z)), Origin);
}

// Every change of the view makes the places stale and ends an active tool.
void t3dmain::ViewChanged() {
    IntersectionsValid = false;
    CancelTool(true);
}

void t3dmain::ResetAxes() {
    ViewChanged();
    AxisX = kDefaultAxisX;
    AxisY = kDefaultAxisY;
    AxisZ = kDefaultAxisZ;
    ZoomLevel = 0;
}

void t3dmain::CenterOrigin() {
    ViewChanged();
    Origin = Vektor2(MaxX / 2, MaxY / 2);
}

void t3dmain::ResizeView() {
    IntersectionsValid = false;
    Image->AdoptSize();
    ImageCanvas = &Image->Canvas();
    const int oldMaxX = MaxX;
    const int oldMaxY = MaxY;
    MaxX = Image->ClientWidth() - 1;
    MaxY = Image->ClientHeight() - 1;
    BackBuffer->SetSize(MaxX + 1, MaxY + 1);
    BackCanvas = &BackBuffer->Canvas;
    Origin = Add2(Origin, Vektor2((MaxX - oldMaxX) / 2.0, (MaxY - oldMaxY) / 2.0));
    CancelTool(true);
    Redraw();
}

void t3dmain::RotateAxes(T2DVektor& first, T2DVektor& second, double angle) {
    ViewChanged();
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    const T2DVektor newFirst = Add2(Scale2(first, c), Scale2(second, s));
    const T2DVektor newSecond = Add2(Scale2(second, c), Scale2(first, -s));
    first = newFirst;
    second = newSecond;
}

void t3dmain::StartTimer(int interval, void (t3dmain::*tick)()) {
    Timer = std::make_unique<QTimer>();
    Timer->setInterval(interval);
    QObject::connect(Timer.get(), &QTimer::timeout, [this, tick] { (this->*tick)(); });
    Timer->start();
}

void t3dmain::StartRotation(int axis, int direction) {
    StopZoom(); // a press and its release pair up; this only guards a stray second start
    RotationAxis = axis;
    RotationDir = direction;
    StartTimer(RotationInterval, &t3dmain::RotationTick);
    RotationTick();
}

void t3dmain::RotationTick() {
    if (Timer)
        Timer->stop();
    const double angle = RotationDir * RotationStep;
    switch (RotationAxis) {
    case 0:
        RotateAxes(AxisY, AxisZ, angle);
        break;
    case 1:
        RotateAxes(AxisZ, AxisX, angle);
        break;
    default:
        RotateAxes(AxisX, AxisY, angle);
        break;
    }
    Redraw();
    if (Timer)
        Timer->start();
}

void t3dmain::StopRotation() {
    RotationDir = 0;
    Timer.reset();
}

void t3dmain::StartZoom(int direction) {
    StopRotation();
    ZoomDir = direction;
    StartTimer(ZoomInterval, &t3dmain::ZoomTick);
    ZoomTick();
}

void t3dmain::ZoomTick() {
    if (Timer)
        Timer->stop();
    if (ZoomLevel * ZoomDir < ZoomLimit) {
        ZoomStep(ZoomDir);
        Redraw();
        if (Timer)
            Timer->start();
    }
}

void t3dmain::ZoomStep(int direction) {
    ViewChanged();
    double factor = 1.0;
    if (direction == 1)
        factor = ZoomFactor;
    if (direction == -1)
        factor = 1.0 / ZoomFactor;
    ZoomLevel += direction;
    AxisX = Scale2(AxisX, factor);
    AxisY = Scale2(AxisY, factor);
    AxisZ = Scale2(AxisZ, factor);
}

void t3dmain::StopZoom() {
    ZoomDir = 0;
    Timer.reset();
}

void t3dmain::PanTo(int x, int y) {
    ViewChanged();
    const T2DVektor centre = Vektor2(MaxX / 2.0, MaxY / 2.0);
    Origin = Sub2(Origin, Sub2(Vektor2(x, y), centre));
    Redraw();
}
