// SPDX-License-Identifier: GPL-3.0-or-later
// A class's results on one A4 page (landscape), the table as the window shows it and the other files below;
// the letters shrink until everything fits the page.
#pragma once

#include "app/class_results.h"

#include <QString>

class QPainter;
class QRectF;

// Within the rectangle given, in the painter's device's pixels; the letters' sizes are points of that device.
void paintResultsPage(QPainter& painter, const QRectF& area, const ClassResults& results);
// Empty when written, else the reason (Slovak, for the user).
QString writeResultsPdf(const QString& path, const ClassResults& results);
