// SPDX-License-Identifier: GPL-3.0-or-later
// Widgets above the maths: the layer check must accept it.
#include <QPainter>
#include <QtWidgets/QWidget>
