// SPDX-License-Identifier: GPL-3.0-or-later
// A focus ring that is seen at a glance: the style's own is a faint tint that a keyboard user loses.
#pragma once

#include <QProxyStyle>

class QPainter;
class QPalette;
class QRect;

// Drawn inside rect in the palette's highlight colour.
void drawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette);

// The application's style with drawFocusRing for the focus frame, shown as the style shows its own (after the
// keyboard moved the focus).
class FocusRingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // Some styles (Fusion) mark a focused push button by a tinted frame instead of the focus frame.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
