// The construction tools as a state machine over clicks: line, parallel and marking the section.
#include "scene/t3dmain.h"

#include "cube/kocka.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "instructions/text_sink.h"
#include "platform/toggle.h"

namespace {
constexpr double kPickRadius = 15;     // pixels; only distances strictly below count
constexpr double kSamePoint = 0.002;   // two picks closer than this give no line
constexpr double kOnLine = 0.0005;     // a place this close to the chosen line gives no parallel

enum ToolState {
    kNone = 0,
    kLineFirst = 1,
    kLineSecond = 2,
    kParallelStart = 3,
    kParallelWantLine = 4,
    kParallelWantPlace = 5,
    kMarkFirst = 6,
    kMarkNext = 7,
};

const char* const kSecondNotInSpace = "Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na "
                                      "ktorých bol, sa v priestore nepretínajú.";
const char* const kFirstNotInSpace = "Jeden z priesečníkov (ten prvý) bol zadaný nesprávne. Priamky, na ktorých "
                                     "bol, sa v priestore nepretínajú.";
const char* const kPlaceNotInSpace = "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore "
                                     "nepretínajú.";
} // namespace

void t3dmain::ShowText(int n) {
    if (Text)
        Text->ShowText(n);
}

void t3dmain::Message(const QString& line) {
    if (!Text)
        return;
    Text->AddMessage(line);
    Text->EndMessage();
}

void t3dmain::BeginLineTool() {
    ToolMode = kLineFirst;
    BuildIntersections();
    Redraw();
    ShowText(2);
}

void t3dmain::BeginParallelTool() {
    ToolMode = kParallelStart;
    BuildIntersections();
    ShowText(4);
    Redraw();
}

void t3dmain::BeginMarkTool(TKocka* cube) {
    MarkCube = cube;
    ToolMode = kMarkFirst;
    BuildIntersections();
    Redraw();
    ShowText(7);
}

void t3dmain::CancelTool(bool showText) {
    if (ToolMode == kNone)
        return;
    ToolMode = kNone;
    if (showText)
        ShowText(0);
    for (TToggle* button : ToolButtons)
        button->SetDown(false);
}

// Ties go to the lower index: points are listed first, so a point wins over a crossing at the same spot.
int t3dmain::PickPlace(T2DVektor c) const {
    double best = kPickRadius;
    int pick = -1;
    for (int i = 0; i < IntersectionCount; ++i) {
        const double d = Dist2(c, Intersections[i]->Screen);
        if (d < best) {
            best = d;
            pick = i;
        }
    }
    return pick;
}

int t3dmain::PickLine(T2DVektor c) {
    double best = kPickRadius;
    int pick = -1;
    for (int i = 0; i < ObjectCount; ++i) {
        auto* line = dynamic_cast<TPriamka*>(Objects[i].get());
        if (!line)
            break;
        const double d = ScreenDistance(*line, c);
        if (d < best) {
            best = d;
            pick = i;
        }
    }
    return pick;
}

// The last two checks and the drawing of the parallel tool, once it has a place and a line.
void t3dmain::DrawParallel(int place, TPriamka* line) {
    const T3DVektor q = Intersections[place]->GetPoint3D();
    if (!Intersections[place]->InSpace) {
        Message(QString::fromUtf8(kPlaceNotInSpace));
        return;
    }
    if (line->DistanceTo(q) < kOnLine)
        return;
    AddObject(TPriamka::CreateParallel(q, *line, this));
    BeginParallelTool();
}

void t3dmain::ToolClick(int x, int y) {
    if (ToolMode != kNone && !IntersectionsValid)
        BuildIntersections();
    const T2DVektor c = Vektor2(x, y);
    switch (ToolMode) {
    case kLineFirst: {
        const int place = PickPlace(c);
        if (place < 0)
            return;
        PickedPlace = place;
        DrawMarker(Intersections[place]->Screen);
        ToolMode = kLineSecond;
        ShowText(3);
        return;
    }
    case kLineSecond: {
        const int place = PickPlace(c);
        if (place < 0)
            return;
        ToolMode = kLineFirst;
        ShowText(2);
        Redraw();
        const T3DVektor q2 = Intersections[place]->GetPoint3D();
        if (!Intersections[place]->InSpace) {
            Message(QString::fromUtf8(kSecondNotInSpace));
            return;
        }
        const T3DVektor q1 = Intersections[PickedPlace]->GetPoint3D();
        if (!Intersections[PickedPlace]->InSpace) {
            Message(QString::fromUtf8(kFirstNotInSpace));
            return;
        }
        if (Dist3(q2, q1) < kSamePoint)
            return;
        AddObject(std::make_unique<TPriamka>(q2, q1, this));
        BeginLineTool();
        return;
    }
    case kParallelStart: {
        const int place = PickPlace(c);
        if (place >= 0) {
            ToolMode = kParallelWantLine;
            ShowText(5);
            PickedPlace = place;
            DrawMarker(Intersections[place]->Screen);
            return;
        }
        const int line = PickLine(c);
        if (line < 0)
            return;
        ToolMode = kParallelWantPlace;
        ShowText(6);
        PickedLine = line;
        Objects[line]->DrawHighlighted(*ImageCanvas);
        return;
    }
    case kParallelWantLine: {
        const int line = PickLine(c);
        if (line < 0)
            return;
        ToolMode = kParallelStart;
        ShowText(4);
        Redraw();
        DrawParallel(PickedPlace, static_cast<TPriamka*>(Objects[line].get()));
        return;
    }
    case kParallelWantPlace: {
        const int place = PickPlace(c);
        if (place < 0)
            return;
        ToolMode = kParallelStart;
        ShowText(4);
        Redraw();
        DrawParallel(place, static_cast<TPriamka*>(Objects[PickedLine].get()));
        return;
    }
    case kMarkFirst: {
        const int place = PickPlace(c);
        if (place < 0 || !MarkCube)
            return;
        if (MarkCube->MarkPoint(*Intersections[place])) {
            ToolMode = kMarkNext;
            Redraw();
            DrawMarker(MarkCube->CurrentMarkToScreen());
        }
        return;
    }
    case kMarkNext: {
        const int place = PickPlace(c);
        if (place < 0 || !MarkCube)
            return;
        MarkCube->MarkSectionPoint(*Intersections[place]);
        Redraw();
        DrawMarker(MarkCube->CurrentMarkToScreen());
        return;
    }
    case kNone:
    default:
        return;
    }
}
