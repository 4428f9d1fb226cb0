// SPDX-License-Identifier: GPL-3.0-or-later
// What the mark tool asks of the cube: to check a picked place as a section point and to join the marks.
#pragma once

#include "construction/step_description.h"
#include "geometry/vector.h"

class Crossing;

class SectionMarker {
  public:
    virtual ~SectionMarker() = default;
    // The first mark of a run: true when the place is (or now is) a section point, which becomes the current
    // mark.
    virtual bool markPoint(const Crossing& place) = 0;
    // A further mark: checked like the first and joined to the previous one where they share a face; a mark
    // that joins nothing (the same point, no common face, a pair already joined) says why.
    virtual void markSectionPoint(const Crossing& place) = 0;
    // What the last of those two calls added to the construction.
    virtual MarkOutcome lastMark() const = 0;
    // The space point of the current mark.
    virtual Vector3 currentMarkPosition() const = 0;
};
