// SPDX-License-Identifier: GPL-3.0-or-later
// The student's name at the start of a class test.
#pragma once

#include <QString>
#include <optional>

class QWidget;

// "Meno a priezvisko" for the test of this title; nothing when the student cancels. The name comes trimmed,
// with single spaces; OK waits for a letter.
std::optional<QString> askStudentName(QWidget* parent, const QString& testTitle);
