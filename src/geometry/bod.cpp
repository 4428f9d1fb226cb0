// Projection and drawing of points.
#include "geometry/bod.h"

#include "platform/canvas.h"
#include "scene/t3dmain.h"

// Keeps a space point and its pixel image: Draw uses the image stored by the latest Project, so
// Project must run again after the view or Pos changes, whereas DrawHighlighted projects for
// itself.
TBod::TBod(T3DVektor pos, t3dmain* scene, uint8_t kind) : T3DObject(scene), Pos(pos), Kind(kind) {}

void TBod::Project() { Screen = Scene->ToScreen(Pos); }

void TBod::Draw(TCanvas& canvas) {
    const int x = RoundPixel(Screen.x);
    const int y = RoundPixel(Screen.y);
    if (Kind == kGiven || Kind == kSection) {
        const int r = Kind == kGiven ? 4 : 3;
        canvas.PenColor = Kind == kGiven ? QColor(0, 0, 255) : QColor(255, 0, 0);
        canvas.PenWidth = 2;
        canvas.SetBrushHollow();
        // A given point at pixel (100, 50) gets the box from (96, 46) to (104, 54).
        canvas.Ellipse(x - r, y - r, x + r, y + r);
    }
    canvas.PenWidth = 1;
}

void TBod::DrawHighlighted(TCanvas&) {
    Project();
    Scene->DrawMarker(Screen);
}
