// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of space, in the order of the projection's axis images and of the view's rotate buttons.
#pragma once

enum class Axis { X, Y, Z };
