// The off-screen cube fixture shared by the model tests.
#include "cube_fixture.h"

#include "geometry/bod.h"

#include <cmath>

TCubeFixture::TCubeFixture(int width, int height, uint64_t seed) : Picture(width, height), Random(seed) {
    Scene = std::make_unique<t3dmain>(&Picture, std::vector<TToggle*>{}, &Text);
    Cube = std::make_unique<TKocka>(Scene.get(), Vektor3(-10, -10, -10), 20);
    Cube->Text = &Text;
    Cube->Random = &Random;
    Cube->DisableTools = [this] {
        ++DisableCount;
        Scene->CancelTool(false);
    };
}

void TCubeFixture::SetTask(const std::array<T3DVektor, 3>& points, const std::array<int, 3>& codes) {
    TKocka& c = *Cube;
    for (int i = 0; i < 3; ++i) {
        c.GivenPos[i] = points[i];
        c.SectionPos[i] = points[i];
        c.SectionEdge[i] = codes[i];
        c.GivenCount = c.SectionCount = i + 1;
        c.GivenObjects[i] = Scene->Add(std::make_unique<TBod>(points[i], Scene.get(), TBod::kGiven));
        c.SnapToVertices(i);
    }
    c.Collinear = c.CommonEdge({0, 1, 2}) != -1;
    if (c.HasThreePoints())
        c.InOneFace = c.CommonFace({0, 1, 2}) != -1;
}

bool TCubeFixture::ClickAt(T3DVektor p) {
    const T2DVektor s = Scene->ToScreen(p);
    return Cube->PlacePoint(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}
