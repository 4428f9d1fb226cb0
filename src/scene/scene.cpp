// The scene's lifecycle, object list in drawing order, clickable places and double-buffered drawing.
#include "scene/t3dmain.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "platform/picture.h"
#include "platform/toggle.h"

#include <QTimer>

namespace {
constexpr int kObjectGrowth = 10;
constexpr int kObjectShrinkSlack = 15; // shrink when this many entries are free...
constexpr int kObjectShrinkKeep = 5;   // ...down to this many free entries
constexpr int kPlaceGrowth = 15;

bool IsPoint(const T3DObject* o) { return dynamic_cast<const TBod*>(o) != nullptr; }
bool IsSegment(const T3DObject* o) { return dynamic_cast<const TUsecka*>(o) != nullptr; }
} // namespace

t3dmain::t3dmain(TPicture* picture, std::vector<TToggle*> toolButtons, TTextSink* text) : Text(text) {
    BackgroundColor = QColor(255, 255, 255);
    RotationInterval = 50;
    ZoomInterval = 50;
    RotationStep = 0.06981317007977318; // 4 degrees
    ZoomFactor = 1.1;
    ZoomLimit = 10;

    ImageCanvas = &picture->Canvas();
    MaxX = picture->ClientWidth() - 1;
    MaxY = picture->ClientHeight() - 1;
    BackBuffer = std::make_unique<TBitmap>();
    BackBuffer->SetSize(MaxX + 1, MaxY + 1);
    BackCanvas = &BackBuffer->Canvas;

    CenterOrigin();
    ResetAxes();

    RotationDir = 0;
    RotationAxis = 0;
    Image = picture;
    ToolButtons = std::move(toolButtons);
    Redraw();
}

t3dmain::~t3dmain() {
    CancelTool(false);
    ClearIntersections();
    Objects.clear();
    ObjectCount = 0;
    Timer.reset();
    ToolButtons.clear();
}

void t3dmain::AddObject(std::unique_ptr<T3DObject> object) {
    IntersectionsValid = false;
    if (static_cast<int>(Objects.size()) == ObjectCount)
        Objects.resize(ObjectCount + kObjectGrowth);
    ++ObjectCount;
    if (IsPoint(object.get())) {
        Objects[ObjectCount - 1] = std::move(object);
        return;
    }
    int i = ObjectCount - 2;
    while (i >= 0 && IsPoint(Objects[i].get())) {
        Objects[i + 1] = std::move(Objects[i]);
        --i;
    }
    if (!IsSegment(object.get())) {
        while (i >= 0 && IsSegment(Objects[i].get())) {
            Objects[i + 1] = std::move(Objects[i]);
            --i;
        }
    }
    Objects[i + 1] = std::move(object);
}

void t3dmain::RemoveObject(T3DObject* object) {
    int index = -1;
    for (int i = 0; i < ObjectCount; ++i)
        if (Objects[i].get() == object) {
            index = i;
            break;
        }
    if (index < 0)
        return;
    std::unique_ptr<T3DObject> removed = std::move(Objects[index]);
    for (int i = index; i < ObjectCount - 1; ++i)
        Objects[i] = std::move(Objects[i + 1]);
    --ObjectCount;
    if (static_cast<int>(Objects.size()) >= ObjectCount + kObjectShrinkSlack)
        Objects.resize(ObjectCount + kObjectShrinkKeep);
    removed.reset();
    IntersectionsValid = false;
    CancelTool(true);
}

void t3dmain::ClearIntersections() {
    for (int i = 0; i < IntersectionCount; ++i)
        Intersections[i].reset();
    Intersections.clear();
    IntersectionCount = 0;
}

void t3dmain::AddIntersection(std::unique_ptr<TPriesecnik> place) {
    if (static_cast<int>(Intersections.size()) == IntersectionCount)
        Intersections.resize(IntersectionCount + kPlaceGrowth);
    Intersections[IntersectionCount++] = std::move(place);
}

void t3dmain::BuildIntersections() {
    if (IntersectionsValid)
        return;
    ClearIntersections();
    for (int i = 0; i < ObjectCount; ++i)
        if (auto* point = dynamic_cast<TBod*>(Objects[i].get()))
            AddIntersection(std::make_unique<TAkozePriesecnik>(*point));
    // Lines and segments stand before all points, so the scan ends at the first point.
    std::vector<TPriamka*> lines;
    for (int i = 0; i < ObjectCount; ++i) {
        auto* line = dynamic_cast<TPriamka*>(Objects[i].get());
        if (!line)
            break;
        lines.push_back(line);
    }
    // Each line is projected once here rather than once for every pair it belongs to, and a place is made
    // only for a pair whose pieces cross.
    std::vector<TPiece> pieces;
    pieces.reserve(lines.size());
    for (TPriamka* line : lines) {
        line->Project();
        pieces.emplace_back(*line);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            T2DVektor screen;
            if (CrossPieces(pieces[i], pieces[j], screen))
                AddIntersection(std::make_unique<TPriesecnik>(lines[i], lines[j], screen));
        }
    IntersectionsValid = true;
}

void t3dmain::Redraw() {
    ClearBackground();
    DrawObjects();
    Present();
}

void t3dmain::ClearBackground() {
    BackCanvas->SetBrushSolid(BackgroundColor);
    BackCanvas->PenColor = BackgroundColor;
    BackCanvas->Rectangle(0, 0, MaxX + 1, MaxY + 1);
}

void t3dmain::DrawObjects() {
    for (int i = 0; i < ObjectCount; ++i) {
        Objects[i]->Project();
        Objects[i]->Draw(*BackCanvas);
    }
}

void t3dmain::Present() { ImageCanvas->Draw(0, 0, BackBuffer->Image); }

void t3dmain::DrawMarker(T2DVektor p) {
    const int x = RoundPixel(p.x);
    const int y = RoundPixel(p.y);
    TCanvas& c = *ImageCanvas;
    c.PenColor = QColor(0, 255, 0);
    c.PenWidth = 2;
    c.SetBrushHollow();
    c.Ellipse(x - 4, y - 4, x + 4, y + 4);
    const int sx[4] = {-1, 1, -1, 1};
    const int sy[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        c.MoveTo(x + 3 * sx[k], y + 3 * sy[k]);
        c.LineTo(x + 10 * sx[k], y + 10 * sy[k]);
    }
    c.PenWidth = 1;
}
