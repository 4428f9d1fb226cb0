// SPDX-License-Identifier: GPL-3.0-or-later
// The construction written down as a school writes it: one numbered line a step of the drawing, in symbols,
// with the picture's names ("1. KL", "2. X; X ∈ KL ∩ AB", "3. p; p ∥ KL, M ∈ p", "4. N; N ∈ p ∩ CG",
// "5. MN", "6. rez: päťuholník KLMNO").
#pragma once

#include "construction/construction.h"

#include <QStringList>

// The lines without their numbers, in the order drawn; the section's shape last once it is closed.
QStringList constructionRecord(const Construction& construction);
// The same, numbered from 1.
QString numberedConstructionRecord(const Construction& construction);
