/*
 * Gives the engine its arithmetic: scalar helpers first, then plain structs that build on them.
 * The structs keep no shared state, and their operations return new values, apart from the
 * compound assignments and the writable matrix accessor. Interpolation comes in pairs, where the
 * clamped form limits t to 0..1 and the unclamped one extrapolates. Where == is defined it is
 * exact on each component, while Approximately is the tolerant test for single floats.
 */
#pragma once
// Small value types of the 2D world: vectors, colours, rotations, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Eight times this value is the least tolerance Approximately allows, so two zeros still compare
// as equal under its strict less-than.
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) {
    // Expects lo <= hi. With the bounds swapped the lower test wins: Clamp(5, 10, 0) gives 10. A
    // NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    // Lerp(10, 20, 1.5) stops at 20, while this gives 25.
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0. A falling range works too: InverseLerp(10,
    // 0, 2.5) is -7.5 / -10 = 0.75.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, since floats lie further apart at large
    // magnitudes. For 1000 and 1000.0005 it is about 0.001, so they match; for 1 and 1.0005 it is
    // about 0.000001, so they do not.
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target within the last step prevents overshoot: from 0 to 10 by 3 the
    // values are 3, 6, 9, 10. A negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float Sign(float v) {
    // Zero counts as positive, so the result is never 0.
    return v >= 0.0f ? 1.0f : -1.0f;
}
// Rounds half to even, as the game's rules expect of every float-to-int rounding.
inline int RoundToInt(float v) {
    // nearbyint follows the current rounding mode, whose default sends ties to the even neighbour:
    // 0.5 gives 0, 1.5 and 2.5 both give 2. The result must fit an int.
    return static_cast<int>(std::nearbyint(v));
}
inline float Round(float v) {
    return std::nearbyint(v);
}
inline int FloorToInt(float v) {
    // The floor comes before the cast because a cast alone truncates towards zero: -1.5 must give
    // -2, not -1.
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline float Repeat(float t, float length) {
    // Flooring the quotient keeps negative input in range: Repeat(-1, 3) is -1 + 3 = 2. The clamp
    // catches rounding at the edges, so the result can equal length when t is a tiny negative
    // number. length must be positive.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    // Folds a period of twice the length into a rise and a fall. With length 3, t = 4 stays 4
    // after Repeat and gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
}  // namespace Mathf

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A vector this short has no dependable direction and might divide by zero, so it gives
        // the zero vector; callers can't assume the result has length 1.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2(a.x - b.x, a.y - b.y).Magnitude();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected, with z = 0. The way
    // back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: as in the engine API
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the operands sets the sign: Cross(Right(), Up()) is (0, 0, 1), and swapping
        // them gives (0, 0, -1).
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 Scale(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Alpha defaults to 1, so a default Color is opaque black and differs from Clear(). Channels are
// not limited to 0..1 here.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
    static bool TryParseHtml(const char* text, Color& out);

    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    // Multiplies channel by channel, as for a tint. White leaves the other colour unchanged, and
    // alphas combine too: 0.5 times 0.5 gives 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Degrees; applied z, then x, then y, as the usual engine convention.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    Vector3 EulerAngles() const;  // degrees in [0, 360)
    Quaternion Normalized() const;
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components, not rotations: q and -q turn a vector the same way yet are unequal
    // here.
    bool operator==(const Quaternion&) const = default;
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        // The minimum edges are inside and the maximum edges outside, so a point on the border of
        // two adjoining rectangles belongs to one of them. Rect(0, 0, 10, 10) contains (0, 0) but
        // not (10, 5). A negative width or height contains nothing.
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles which merely touch do not overlap: one ending at
        // x = 10 and one starting there give false.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Column-major 4x4 affine transform (rotation, scale, translation).
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Columns lie one after another in m, so At(0, 3) is m[12] and At(3, 0) is m[3]. Both indices
    // must be 0 to 3; they are not checked.
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Inverts a transform; one flattened along z inverts within its xy plane,
    // and one that collapses the plane itself gives the identity.
    Matrix4x4 InverseAffine() const;
    float Determinant3x3() const;

private:
    Matrix4x4 InverseAffineWith(float det) const;
};

}  // namespace Engine
