// SPDX-License-Identifier: GPL-3.0-or-later
// A maths header that reaches for a widget: the layer check must name it.
#pragma once

#include <QString>
#include <QWidget>
