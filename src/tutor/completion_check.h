// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the section is complete: every corner of the section polygon joined to two others.
#pragma once

#include "tutor/section_view.h"

bool sectionComplete(const SectionView& view);
