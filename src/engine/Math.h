// Small value types for placement and colour: vectors, quaternions, 4x4 matrices.
#pragma once

#include <cmath>
#include <algorithm>

namespace prowl {

// Does the arithmetic behind placement, turning and colour blending, mostly inline so that it
// costs little in per-frame code. Vec3 sets the axes, +x right, +y up and +z forward, and Quat
// turns vectors with its cross product. Angles are given and returned in degrees and become
// radians only next to the trigonometry. Quaternion formulas rely on unit length, which the caller
// keeps up with Normalized().
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison without tolerance, so two results computed along different paths may differ
    // in the last bits and compare unequal.
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared; compare it with a squared limit, such
    // as 25 for a distance of 5.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        // A vector too short to have a direction gives zero instead of a division by zero, so the
        // result is not always of length 1.
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: Right cross Up gives Forward, Up cross Right gives its
// negative.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// The weight is not clamped, so it extrapolates: from 2 to 4 at 1.5 gives 5. Pass it through
// Clamp01 to stay between the ends.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

/// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Alpha is left alone, so scaling dims a colour without making it more transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Maps 0..255 to 0..1, so 51 becomes 0.2; values outside that range are not clamped.
    static constexpr Color Rgb(int r8, int g8, int b8, float alpha = 1) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, alpha};
    }
};
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Unit quaternion rotation (x, y, z, w).
struct Quat {
    // The default is the identity rotation, which Identity() and the fallback of Normalized() rely
    // on.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }
    // The axis may have any length but zero. The half angle is used because turning a vector
    // applies the quaternion on both sides: 90 degrees about up gives y and w of about 0.707.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        float h = degrees * Deg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    /// Rotation by Euler angles in degrees, applied z, then x, then y (yaw last).
    static Quat Euler(float pitch, float yaw, float roll) {
        // In a product the rightmost rotation acts first, hence roll stands last.
        return AngleAxis(yaw, Vec3::Up()) * AngleAxis(pitch, Vec3::Right()) * AngleAxis(roll, Vec3::Forward());
    }
    /// Rotation whose forward (+z) is `forward` and whose up leans toward `up`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    // Not commutative: a * b turns by b first, then by a.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Gives the same result as q * v * inverse(q) with two cross products, for a unit quaternion
    // only. With 90 degrees about up, Forward has t = (1.414, 0, 0); v + t * w is (1, 0, 1), and
    // the last term (0, 0, -1) leaves Right.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // Flipping the vector part inverts a unit quaternion only; normalize first if the length may
    // have drifted.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    /// Heading about the world's up axis in degrees (0 faces +z, 90 faces +x).
    float Yaw() const {
        // Turning forward and reading its ground direction ignores roll. The result lies in
        // -180..180, so facing -x reads -90, not 270; looking straight up or down leaves no usable
        // heading.
        Vec3 f = *this * Vec3::Forward();
        return std::atan2(f.x, f.z) * Rad2Deg;
    }
    /// Euler angles in degrees (pitch, yaw, roll), the inverse of Euler().
    Vec3 EulerAngles() const;
};
// For unit quaternions a result near 1 or -1 means nearly the same rotation, since q and -q turn
// alike.
inline float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quat Slerp(Quat a, Quat b, float t);

/// Column-major 4x4 matrix, as OpenGL reads it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Columns lie one after another, so row 0 of column 3 is m[12]. Indices must be 0..3 and are
    // not checked.
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Vec4 operator*(Vec4 v) const;
    Mat4 Inverse() const;
    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up);
};

}  // namespace prowl
