// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring: two pixels of the highlight colour with round corners.
#include "platform/focus_ring.h"

#include <QPainter>
#include <QStyleOption>

// Paints the focus ring in place of the base style's focus frame, and on top of a push button's
// bevel. Both style overrides hand their rectangle and palette to drawFocusRing, which restores
// the painter afterwards. Without State_KeyboardFocusChange in the option neither draws a ring.
void drawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette) {
    constexpr qreal kWidth = 2; // logical pixels
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(palette.color(QPalette::Highlight), kWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so moving the path in by half its width keeps the stroke
    // inside rect: for 100 x 30 at 0,0 the path runs from 1,1 to 99,29.
    painter.drawRoundedRect(QRectF(rect).adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2), 2, 2);
    painter.restore();
}

namespace {
bool showsFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}
} // namespace

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (option->state & State_KeyboardFocusChange)
        drawFocusRing(*painter, option->rect, option->palette);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // The bevel goes first, otherwise it would paint over the ring.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel && showsFocus(option)) {
        constexpr int kInset = 2; // inside the button's own frame
        drawFocusRing(*painter, option->rect.adjusted(kInset, kInset, -kInset, -kInset), option->palette);
    }
}
