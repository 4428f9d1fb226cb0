// The scene: owns every drawn object in drawing order, the clickable places, the view and the tools' state.
#pragma once

#include "platform/bitmap.h"
#include "scene/vektor.h"

#include <QColor>
#include <memory>
#include <vector>

class QTimer;
class T3DObject;
class TPriesecnik;
class TPriamka;
class TKocka;
class TPicture;
class TToggle;
class TTextSink;

class t3dmain {
public:
    // picture: where the scene draws (not owned); toolButtons: line, parallel, mark (not owned);
    // text: the instruction window, may be null.
    t3dmain(TPicture* picture, std::vector<TToggle*> toolButtons, TTextSink* text);
    virtual ~t3dmain();
    t3dmain(const t3dmain&) = delete;
    t3dmain& operator=(const t3dmain&) = delete;

    // Objects: lines, then segments, then points; entries beyond ObjectCount are empty,
    // and the vector's size is the list's capacity.
    std::vector<std::unique_ptr<T3DObject>> Objects;
    std::vector<std::unique_ptr<TPriesecnik>> Intersections; // points first, then crossings
    int ObjectCount = 0;
    int IntersectionCount = 0;
    bool IntersectionsValid = false;
    T2DVektor AxisX, AxisY, AxisZ; // pixels per space unit along x, y, z
    T2DVektor Origin;              // image of the space origin
    TCanvas* BackCanvas = nullptr;
    TCanvas* ImageCanvas = nullptr;
    int MaxX = 0, MaxY = 0; // largest pixel column and row
    std::unique_ptr<TBitmap> BackBuffer;
    int RotationAxis = 0;
    int RotationDir = 0;
    std::unique_ptr<QTimer> Timer;
    QColor BackgroundColor;
    double RotationStep = 0;
    double ZoomFactor = 0;
    int RotationInterval = 0;
    int ToolMode = 0;
    int PickedPlace = 0;
    int PickedLine = 0;
    std::vector<TToggle*> ToolButtons;
    int ZoomLevel = 0;
    int ZoomDir = 0;
    int ZoomInterval = 0;
    int ZoomLimit = 0;
    TKocka* MarkCube = nullptr;
    TPicture* Image = nullptr;
    TTextSink* Text = nullptr;

    // Object list
    void AddObject(std::unique_ptr<T3DObject> object);
    // Takes ownership and returns the object for further use by the caller.
    template <class T> T* Add(std::unique_ptr<T> object) {
        T* raw = object.get();
        AddObject(std::move(object));
        return raw;
    }
    void RemoveObject(T3DObject* object);

    // Places
    void BuildIntersections();
    void ClearIntersections();
    void AddIntersection(std::unique_ptr<TPriesecnik> place);

    // Drawing
    void Redraw();
    void ClearBackground();
    void DrawObjects();
    void Present();
    void DrawMarker(T2DVektor p);

    // View
    T2DVektor ToScreen(T3DVektor p) const;
    void ResetAxes();
    void CenterOrigin();
    void ResizeView();
    void RotateAxes(T2DVektor& first, T2DVektor& second, double angle);
    void StartRotation(int axis, int direction);
    void RotationTick();
    void StopRotation();
    void StartZoom(int direction);
    void ZoomTick();
    void ZoomStep(int direction);
    void StopZoom();
    void PanTo(int x, int y);

    // Tools
    void BeginLineTool();
    void BeginParallelTool();
    void BeginMarkTool(TKocka* cube);
    void CancelTool(bool showText);
    void ToolClick(int x, int y);

private:
    void ViewChanged();
    void StartTimer(int interval, void (t3dmain::*tick)());
    void ShowText(int n);
    void Message(const QString& line);
    int PickPlace(T2DVektor c) const;
    int PickLine(T2DVektor c);
    void DrawParallel(int place, TPriamka* line);
};
