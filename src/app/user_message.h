// SPDX-License-Identifier: GPL-3.0-or-later
// A message of one or two lines to the instruction window, ended so that "Zrušiť" closes it.
#pragma once

#include "tutor/text_sink.h"

#include <QString>
#include <QStringList>

inline void showMessage(TextSink& text, const QString& line1, const QString& line2 = QString()) {
    text.addMessage(line1);
    if (!line2.isEmpty())
        text.addMessage(line2);
    text.endMessage();
}

inline void showMessage(TextSink& text, const QStringList& lines) {
    for (const QString& line : lines)
        text.addMessage(line);
    text.endMessage();
}
