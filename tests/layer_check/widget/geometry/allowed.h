// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Core in the maths, and a module's header by its folder: the layer check must accept it.
#pragma once

#include <QJsonObject>
#include <QtCore/QString>
#include <vector>
