// Plane and space vectors and their free functions.
#pragma once

// A point or vector of the picture: pixels, x to the right, y downwards.
struct T2DVektor {
    double x = 0, y = 0;
};

// A point or vector in space, in the units in which the cube is built.
struct T3DVektor {
    double x = 0, y = 0, z = 0;
};

T2DVektor Vektor2(double x, double y);
T2DVektor Scale2(T2DVektor v, double s);
T2DVektor Add2(T2DVektor a, T2DVektor b);
T2DVektor Sub2(T2DVektor a, T2DVektor b); // a - b
double Dot2(T2DVektor a, T2DVektor b);
double Cross2(T2DVektor a, T2DVektor b); // a.x*b.y - a.y*b.x
double Dist2(T2DVektor a, T2DVektor b);

T3DVektor Vektor3(double x, double y, double z);
T3DVektor Scale3(T3DVektor v, double s);
T3DVektor Add3(T3DVektor a, T3DVektor b);
T3DVektor Sub3(T3DVektor a, T3DVektor b); // a - b
double Dot3(T3DVektor a, T3DVektor b);
T3DVektor Cross3(T3DVektor a, T3DVektor b); // a x b, right-handed
double Dist3(T3DVektor a, T3DVektor b);
