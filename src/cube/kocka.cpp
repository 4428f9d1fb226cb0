// The cube's construction and the small operations shared by entry, marking and the solver.
#include "cube/kocka.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "instructions/text_sink.h"
#include "scene/t3dmain.h"

namespace {
constexpr double kSnapToVertex = 0.01; // cube units; strictly closer snaps
// Cube units (a fortieth of the edge), strictly closer. A given point this near a vertex is entered as the
// vertex: otherwise the section runs so close by the vertex that the solver, which snaps its own points at
// kSnapToVertex, takes the vertex for a corner beside the given point and stops short or joins wrong
// corners. Kept below the distance at which a click just outside a vertex's 9-pixel circle lands on an edge
// in the default view (0.54), so that such a click still gives an edge point.
constexpr double kGivenAtVertex = 0.5;
} // namespace

TKocka::TKocka(t3dmain* scene, T3DVektor corner, double edgeLength) : Scene(scene) {
    const T3DVektor step[3] = {{edgeLength, 0, 0}, {0, edgeLength, 0}, {0, 0, edgeLength}};
    for (int v = 0; v < 8; ++v) {
        Vertices[v] = corner;
        for (int bit = 0; bit < 3; ++bit)
            if ((v >> bit) & 1)
                Vertices[v] = Add3(Vertices[v], step[bit]);
    }
    for (int e = 0; e < 12; ++e)
        Edges[e] = Scene->Add(std::make_unique<TUsecka>(Vertices[EdgeVertices[e][0]], Vertices[EdgeVertices[e][1]],
                                                        Scene, TUsecka::kEdge));
}

void TKocka::SnapToVertices(int first) {
    for (int i = first; i < SectionCount; ++i)
        for (int v = 0; v < 8; ++v)
            if (Dist3(Vertices[v], SectionPos[i]) < kSnapToVertex) {
                SectionEdge[i] = -1 - v;
                SectionPos[i] = Vertices[v];
                if (i < 3)
                    GivenPos[i] = SectionPos[i];
            }
}

// Before the entry's removal test, so that a point snapped onto a given vertex removes it.
void TKocka::SnapGivenToVertex(int i) {
    for (int v = 0; v < 8; ++v)
        if (Dist3(Vertices[v], SectionPos[i]) < kGivenAtVertex) {
            SectionEdge[i] = -1 - v;
            SectionPos[i] = Vertices[v];
            GivenPos[i] = Vertices[v];
        }
}

T2DVektor TKocka::CurrentMarkToScreen() const { return Scene->ToScreen(SectionPos[CurrentMark]); }

bool TKocka::HasThreePoints() const { return GivenCount >= 3 && !Collinear; }

bool TKocka::PointsCollinear() const { return GivenCount >= 3 && Collinear; }

TEdgeSet TKocka::EdgeSetOf(int p) const {
    const int code = SectionEdge[p];
    return code >= 0 ? TEdgeSet(1u << code) : VertexEdges[-1 - code];
}

// The highest edge that holds every listed point, or -1.
int TKocka::CommonEdge(std::initializer_list<int> points) const {
    int result = -1;
    for (int e = 0; e < 12; ++e) {
        bool all = true;
        for (int p : points)
            all = all && HasEdge(EdgeSetOf(p), e);
        if (all)
            result = e;
    }
    return result;
}

bool TKocka::PointOnFace(int p, int f) const { return (EdgeSetOf(p) & FaceEdges[f]) != 0; }

// The lowest face that holds every listed point, or -1; fewer than two points have no common face.
int TKocka::CommonFace(std::initializer_list<int> points) const {
    if (points.size() < 2)
        return -1;
    for (int f = 0; f < 6; ++f) {
        bool all = true;
        for (int p : points)
            if (!PointOnFace(p, f)) {
                all = false;
                break;
            }
        if (all)
            return f;
    }
    return -1;
}

int TKocka::AppendSectionPoint(T3DVektor x, int code) {
    const int i = SectionCount;
    SectionPos[i] = x;
    SectionEdge[i] = code;
    SectionCount = i + 1;
    Scene->AddObject(std::make_unique<TBod>(x, Scene, TBod::kSection));
    return i;
}

void TKocka::SetJoined(int i, int j) {
    Joined[i][j] = true;
    Joined[j][i] = true;
}

void TKocka::DrawSectionSegment(int i, int j) {
    Scene->AddObject(std::make_unique<TUsecka>(SectionPos[i], SectionPos[j], Scene, TUsecka::kSection));
    SetJoined(i, j);
}

void TKocka::ShowText(int n) {
    if (Text)
        Text->ShowText(n);
}

void TKocka::Message(const char* text) {
    if (!Text)
        return;
    Text->AddMessage(QString::fromUtf8(text));
    Text->EndMessage();
}

void TKocka::Explain(const char* text) {
    if (AdviceMode)
        Message(text);
}

// A complete section ends the construction: tools off, closing text.
void TKocka::CompleteIfDone() {
    if (!SectionComplete())
        return;
    if (DisableTools)
        DisableTools();
    ShowText(8);
}
