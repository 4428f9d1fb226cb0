// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_button.h"

#include "platform/hold_button.h"

#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

namespace {
// Builds the panel's rotate and zoom buttons, and gives its large square buttons their fixed size,
// font and caption fit. setCaptionAndKey sends a tool button's caption through fitPanelCaption,
// which shrinks the font a pixel at a time; panelCaptionLines decides separately, at the smallest
// font, whether a caption needs two lines. Both measure with widestLine against captionRoom, so a
// caption that already holds a line break is judged by its wider line.
constexpr int kPanelButtonSize = 65; // the panel's large buttons, square
constexpr int kPanelFontSize = 10;   // pixels: "Rovnobežka" must fit the button
constexpr int kSmallestFontSize = 8;

int widestLine(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

// The room the button's frame leaves for its text.
int captionRoom(const QToolButton* b) {
    // The frame takes its width on both sides: a style with a 2 pixel frame leaves 65 - 4 = 61
    // pixels.
    return kPanelButtonSize - 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}
} // namespace

HoldButton* makeRotateButton(QWidget* parent, const char* axis, PictureKind picture) {
    auto* b = new HoldButton(QString::fromLatin1(axis), parent);
    b->setIcon(buttonPicture(picture));
    b->setIconSize(buttonPictureSize(picture));
    b->setLayoutDirection(Qt::RightToLeft); // the picture stands right of the axis letter
    return b;
}

HoldButton* makeZoomButton(QWidget* parent, PictureKind picture) {
    auto* b = new HoldButton(parent);
    b->setIcon(buttonPicture(picture));
    b->setIconSize(buttonPictureSize(picture));
    return b;
}

void stylePanelButton(QToolButton* b, PictureKind picture) {
    b->setIconSize(buttonPictureSize(picture));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(kPanelButtonSize, kPanelButtonSize);
    QFont font = b->font();
    font.setPixelSize(kPanelFontSize);
    b->setFont(font);
}

void fitPanelCaption(QToolButton* b, const QString& caption) {
    QFont font = b->font();
    // Starting again from the full size lets a short caption regain the larger font after a long
    // one. The loop tries 10, 9 and 8 pixels and stops at 8 even if the text is still too wide.
    font.setPixelSize(kPanelFontSize);
    while (font.pixelSize() > kSmallestFontSize && widestLine(font, caption) > captionRoom(b))
        font.setPixelSize(font.pixelSize() - 1);
    b->setFont(font);
}

QString panelCaptionLines(const QToolButton* b, const QString& caption) {
    QFont font = b->font();
    font.setPixelSize(kSmallestFontSize);
    if (widestLine(font, caption) <= captionRoom(b))
        return caption;
    qsizetype best = -1;
    // Comparing |size - 2 * at| finds the space nearest the middle without halving. "Nový zrezaný
    // ihlan" has 18 characters and spaces at 4 and 12, which give 10 and 6, so it breaks at 12. On
    // a tie the earlier space stays.
    for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at >= 0;
         at = caption.indexOf(QLatin1Char(' '), at + 1))
        if (best < 0 || std::abs(caption.size() - 2 * at) < std::abs(caption.size() - 2 * best))
            best = at;
    // The line break replaces the space; a caption without a space comes back whole.
    return best < 0 ? caption : caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

void setCaptionAndKey(QAbstractButton* b, const QString& caption, const QString& hint,
                      const QKeySequence& key) {
    b->setText(caption);
    if (auto* tool = qobject_cast<QToolButton*>(b))
        fitPanelCaption(tool, caption);
    b->setShortcut(key);
    b->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
}
