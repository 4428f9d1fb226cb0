// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF written whole or not at all: the worksheet's and the class results'.
#pragma once

#include <QString>
#include <functional>

class QPageLayout;
class QPainter;
class QPdfWriter;

// Opens the PDF with this layout and title, lets paint draw its pages with a painter begun on it, and keeps
// the file only when all went well. Empty when written, else the reason (Slovak, for the user).
QString writePdfFile(const QString& path, const QPageLayout& layout, const QString& title,
                     const std::function<void(QPdfWriter&, QPainter&)>& paint);
