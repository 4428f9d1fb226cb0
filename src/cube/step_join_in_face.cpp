// Solver step: two section points in one face are joined by a side of the section.
#include "cube/kocka.h"

bool TKocka::StepJoinInFace() {
    for (int i = 0; i < SectionCount; ++i)
        for (int j = i + 1; j < SectionCount; ++j)
            if (!Joined[i][j] && CommonFace({i, j}) != -1) {
                DrawSectionSegment(i, j);
                Explain("Spojil som 2 body rezu v jednej stene");
                return true;
            }
    return false;
}
