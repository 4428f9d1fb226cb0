// SPDX-License-Identifier: GPL-3.0-or-later
// Points and vectors of the picture and of space, and the arithmetic on them.
#pragma once

#include <cmath>

// A point or vector of the picture: pixels, x to the right, y downwards.
struct Vector2 {
    double x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// A point or vector in space, in the units in which the cube is built.
struct Vector3 {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 v, double s) {
    return {v.x * s, v.y * s};
}
constexpr double dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
inline double distance(Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    return std::sqrt(dot(d, d));
}

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(Vector3 v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr double dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Right-handed.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double distance(Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    return std::sqrt(dot(d, d));
}
