// What the scene needs of the picture it draws into: a canvas and the control's current size.
#pragma once

#include "platform/bitmap.h"

class TPicture {
public:
    virtual ~TPicture() = default;
    virtual TCanvas& Canvas() = 0;
    virtual const QImage& Image() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Makes the picture's own bitmap as large as the control now is.
    virtual void AdoptSize() = 0;
};

// A picture that is only a bitmap of a given size: for tests and benchmarks.
class TMemoryPicture : public TPicture {
public:
    TMemoryPicture(int width, int height) : W(width), H(height) { Bitmap.SetSize(width, height); }
    TCanvas& Canvas() override { return Bitmap.Canvas; }
    const QImage& Image() const override { return Bitmap.Image; }
    int ClientWidth() const override { return W; }
    int ClientHeight() const override { return H; }
    void AdoptSize() override { Bitmap.SetSize(W, H); }
    // Changes the "control" size; the bitmap follows at the next AdoptSize, as with a real control.
    void SetControlSize(int width, int height) {
        W = width;
        H = height;
    }

private:
    int W, H;
    TBitmap Bitmap;
};
