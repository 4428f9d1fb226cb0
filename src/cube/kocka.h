// The cube of the exercise and the record of the section being built.
#pragma once

#include "cube/topology.h"
#include "scene/vektor.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class t3dmain;
class TUsecka;
class TBod;
class TPriesecnik;
class TTextSink;
class TRandom;
class TSettings;

class TKocka {
public:
    static constexpr int kMaxSection = 7; // section points the record holds
    static constexpr int kMaxGiven = 3;

    TKocka(t3dmain* scene, T3DVektor corner, double edgeLength);
    TKocka(const TKocka&) = delete;
    TKocka& operator=(const TKocka&) = delete;

    std::array<T3DVektor, 8> Vertices;
    std::array<TUsecka*, 12> Edges{}; // owned by the scene
    t3dmain* Scene;
    std::array<T3DVektor, 4> GivenPos; // slot 3 is scratch for a refused fourth click
    std::array<T3DVektor, kMaxSection> SectionPos;
    // Location code: edge 0..11, or -1 - v for vertex v.
    std::array<int, kMaxSection> SectionEdge{};
    int GivenCount = 0;
    int SectionCount = 0;
    std::array<std::array<bool, kMaxSection>, kMaxSection> Joined{};
    int CurrentMark = 0;
    std::array<TBod*, kMaxGiven> GivenObjects{}; // owned by the scene
    bool Collinear = false;
    bool InOneFace = false;
    bool AdviceMode = false;

    // The rest of the program, as the cube reaches it; each may be left empty.
    TTextSink* Text = nullptr;
    TRandom* Random = nullptr;
    const TSettings* Settings = nullptr;
    std::function<void()> DisableTools;

    // Point entry and task generator
    bool PlacePoint(int x, int y);
    bool GenerateTask();
    void AddGivenOnEdge(int e);
    void GenerateJoinTask();
    void GenerateParallelTask();
    void GenerateSkewTask();
    void GenerateExtendTask();

    void SnapToVertices(int first);
    // Entry and the generator: given point i near a vertex becomes that vertex.
    void SnapGivenToVertex(int i);

    // Marking by the user
    bool MarkPoint(TPriesecnik& intersection);
    void MarkSectionPoint(TPriesecnik& intersection);
    T2DVektor CurrentMarkToScreen() const;

    // Solver
    bool SolveStep();
    bool HasThreePoints() const;
    bool PointsCollinear() const;
    int CommonEdge(std::initializer_list<int> points) const;
    bool PointOnFace(int p, int f) const;
    int CommonFace(std::initializer_list<int> points) const;
    bool StepJoinInFace();
    bool StepOppositeParallel();
    bool StepExtendEdge();
    bool StepSkew();
    bool StepWholeFace();
    bool StepWholeEdge();
    bool SectionComplete() const;

    // The edges on which section point p lies: its edge, or the three edges of its vertex.
    TEdgeSet EdgeSetOf(int p) const;

private:
    void RemoveGiven(int j, int n);
    // Records a section point and adds its red point to the scene; returns its index.
    int AppendSectionPoint(T3DVektor x, int code);
    // Draws the red section segment between section points i and j and records them as joined.
    void DrawSectionSegment(int i, int j);
    void SetJoined(int i, int j);
    void Explain(const char* text);
    void ShowText(int n);
    void Message(const char* text);
    void CompleteIfDone();
};
