// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window and the instruction window open: both whole on the available screen area, side by
// side.
#include "app/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {
// The usual top-left corners of the windows' frames, from the available area's corner.
constexpr QPoint kTextAt{3, 130};
constexpr QPoint kMainAt{192, 103};

// A frame of the given outer size placed at preferred along one axis: moved back to fit, then shrunk.
struct Span {
    int start, length;
};
Span fitSpan(int preferred, int length, int minimum, int areaStart, int areaEnd) {
    length = std::max(std::min(length, areaEnd - areaStart), minimum);
    const int start = std::max(areaStart, std::min(preferred, areaEnd - length));
    return {start, length};
}
} // namespace

WindowPlacement placeWindows(const QRect& available, const QMargins& frame, const WindowSizes& sizes) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int areaLeft = available.left();
    const int areaRight = available.left() + available.width(); // one past the last column
    const int areaTop = available.top();
    const int areaBottom = available.top() + available.height();

    // Widths first: the main window gets the room right of the instruction window.
    int textWidth = sizes.text.width() + frameWidth;
    const int textLeft = areaLeft + kTextAt.x();
    const int mainMinimumWidth = sizes.mainMinimum.width() + frameWidth;
    const int roomForText = areaRight - mainMinimumWidth - textLeft;
    textWidth = std::max(std::min(textWidth, roomForText), sizes.textMinimum.width() + frameWidth);
    const int mainPreferredLeft = std::max(areaLeft + kMainAt.x(), textLeft + textWidth);
    const int mainLeft =
        std::min(mainPreferredLeft, std::max(textLeft + textWidth, areaRight - mainMinimumWidth));
    const int mainWidth =
        std::max(std::min(sizes.main.width() + frameWidth, areaRight - mainLeft), mainMinimumWidth);

    const Span textRows = fitSpan(areaTop + kTextAt.y(), sizes.text.height() + frameHeight,
                                  sizes.textMinimum.height() + frameHeight, areaTop, areaBottom);
    const Span mainRows = fitSpan(areaTop + kMainAt.y(), sizes.main.height() + frameHeight,
                                  sizes.mainMinimum.height() + frameHeight, areaTop, areaBottom);

    auto client = [&frame](int left, int top, int width, int height) {
        return QRect(left, top, width, height).marginsRemoved(frame);
    };
    return {client(mainLeft, mainRows.start, mainWidth, mainRows.length),
            client(textLeft, textRows.start, textWidth, textRows.length)};
}

void placeSideBySide(QWidget* main, QWidget* text) {
    constexpr QMargins kAssumedFrame{8, 32, 8, 8};
    const QScreen* where = main->screen();
    if (!where)
        return;
    const QRect inner = main->geometry();
    const QRect outer = main->frameGeometry();
    const QMargins frame = main->isVisible()
                               ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                          outer.right() - inner.right(), outer.bottom() - inner.bottom())
                               : kAssumedFrame;
    const WindowSizes sizes{main->size(), main->minimumSize(), text->size(), text->minimumSize()};
    const WindowPlacement placement = placeWindows(where->availableGeometry(), frame, sizes);
    for (auto [window, client] : {std::pair<QWidget*, QRect>{main, placement.main}, {text, placement.text}}) {
        window->resize(client.size());
        window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
    }
}
