// The root of everything the scene draws: it projects itself through the scene and draws on a canvas.
#pragma once

class t3dmain;
class TCanvas;

class T3DObject {
public:
    explicit T3DObject(t3dmain* scene) : Scene(scene) {}
    virtual ~T3DObject() = default;
    T3DObject(const T3DObject&) = delete;
    T3DObject& operator=(const T3DObject&) = delete;

    virtual void Draw(TCanvas& canvas) = 0;
    virtual void Project() = 0;
    virtual void DrawHighlighted(TCanvas& canvas) = 0;

    t3dmain* Scene; // not owned; the scene owns this object
};
