// Vector arithmetic: plain doubles, no state.
#include "scene/vektor.h"

#include <cmath>

// Builds and combines plane and space vectors component by component; each function returns a new
// value and leaves its arguments alone, and the distances reuse the subtraction and dot product.
T2DVektor Vektor2(double x, double y) { return {x, y}; }
T2DVektor Scale2(T2DVektor v, double s) { return {v.x * s, v.y * s}; }
T2DVektor Add2(T2DVektor a, T2DVektor b) { return {a.x + b.x, a.y + b.y}; }
T2DVektor Sub2(T2DVektor a, T2DVektor b) { return {a.x - b.x, a.y - b.y}; }
double Dot2(T2DVektor a, T2DVektor b) { return a.x * b.x + a.y * b.y; }
// Zero for parallel vectors; (1, 0) and (0, 1) give 1, a clockwise turn on screen as y points
// down.
double Cross2(T2DVektor a, T2DVektor b) { return a.x * b.y - a.y * b.x; }
double Dist2(T2DVektor a, T2DVektor b) {
    const T2DVektor d = Sub2(b, a);
    return std::sqrt(Dot2(d, d));
}

T3DVektor Vektor3(double x, double y, double z) { return {x, y, z}; }
T3DVektor Scale3(T3DVektor v, double s) { return {v.x * s, v.y * s, v.z * s}; }
T3DVektor Add3(T3DVektor a, T3DVektor b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
T3DVektor Sub3(T3DVektor a, T3DVektor b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot3(T3DVektor a, T3DVektor b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The x axis (1, 0, 0) with the y axis (0, 1, 0) gives (0, 0, 1).
T3DVektor Cross3(T3DVektor a, T3DVektor b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dist3(T3DVektor a, T3DVektor b) {
    const T3DVektor d = Sub3(b, a);
    return std::sqrt(Dot3(d, d));
}
