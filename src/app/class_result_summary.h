// SPDX-License-Identifier: GPL-3.0-or-later
// What an opened class test's result is worth, checked against its test in the file's folder, told in the
// instruction window.
#pragma once

#include <QString>

class TextSink;

void showClassResultSummary(TextSink& text, const QString& path);
