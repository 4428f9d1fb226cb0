// The green marker of a picked place: a circle with four short rays.
#pragma once

#include "geometry/vector.h"

class Canvas;

void drawMarker(Canvas& canvas, Vector2 at);
