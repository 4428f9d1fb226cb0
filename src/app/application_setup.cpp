// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets on its application object before the first window opens.
#include "app/application_setup.h"

#include <QApplication>
#include <QFont>

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("tovmar"));
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
}
