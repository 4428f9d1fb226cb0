// SPDX-License-Identifier: GPL-3.0-or-later
// What the scene needs of the picture it draws into: a canvas and the control's current size.
#pragma once

#include "platform/bitmap.h"

class Picture {
  public:
    virtual ~Picture() = default;
    virtual Canvas& canvas() = 0;
    virtual const QImage& image() const = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    // Makes the picture's own bitmap as large as the control now is, at the screen's device pixel ratio.
    virtual void adoptSize() = 0;
    // Device pixels per picture pixel of the screen the picture is on (2 on a high-density screen).
    virtual qreal devicePixelRatio() const { return 1.0; }
};

// A picture that is only a bitmap of a given size: for tests and benchmarks.
class MemoryPicture : public Picture {
  public:
    MemoryPicture(int width, int height) : m_width(width), m_height(height) {
        m_bitmap.setSize(width, height);
    }
    Canvas& canvas() override { return m_bitmap.canvas(); }
    const QImage& image() const override { return m_bitmap.image(); }
    int clientWidth() const override { return m_width; }
    int clientHeight() const override { return m_height; }
    void adoptSize() override { m_bitmap.setSize(m_width, m_height, m_ratio); }
    qreal devicePixelRatio() const override { return m_ratio; }
    // As if the control moved to a screen of this ratio; the bitmap follows at the next adoptSize.
    void setDevicePixelRatio(qreal ratio) { m_ratio = ratio; }
    // Changes the "control" size; the bitmap follows at the next adoptSize, as with a real control.
    void setControlSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

  private:
    int m_width, m_height;
    qreal m_ratio = 1.0;
    Bitmap m_bitmap;
};
