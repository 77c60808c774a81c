/*
 * Implements the vector, colour, quaternion and matrix arithmetic that is too long for the header.
 * Angles go in and out in degrees and are radians inside. Products apply the right-hand factor
 * first, for quaternions and matrices alike, and matrices act on column vectors with the
 * translation in column 3. The functions keep no state.
 */
#include "engine/core/Math.h"

#include <cstring>
#include <string>

namespace Engine {

// Steps along the straight line without overshooting: from (0, 0) towards (3, 4) with maxDelta 2
// the distance is 5 and the result (1.2, 1.6). A negative maxDelta moves away from the target.
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 delta = target - current;
    float dist = delta.Magnitude();
    // Returning target itself makes the arrival exact, so callers can compare for equality. The
    // zero test prevents a division by zero when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f)
        return target;
    return current + delta / dist * maxDelta;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 delta = target - current;
    float dist = delta.Magnitude();
    if (dist <= maxDelta || dist == 0.0f)
        return target;
    return current + delta / dist * maxDelta;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

// Accepts "#RRGGBB" and "#RRGGBBAA" in either case. "#FF8000" gives the bytes 255, 128, 0 and,
// from the preset, alpha 255. On failure out is left untouched.
bool Color::TryParseHtml(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#')
        return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8)
        return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation order z, x, y: q = qy * qx * qz.
    auto axis = [](float deg, Vector3 a) { return AngleAxis(deg, a); };
    return axis(yDeg, {0, 1, 0}) * axis(xDeg, {1, 0, 0}) * axis(zDeg, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A unit quaternion stores the sine and cosine of half the angle, so 90 degrees about z gives
    // z and w of about 0.7071.
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of the z, x, y order used by Euler.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // With x within about 0.8 degrees of straight up or down, y and z turn about the same line and
    // cannot be told apart. Everything goes into y: Euler(90, 30, 10) comes back as about (90, 20,
    // 0), the same rotation.
    if (std::fabs(sinX) > 0.9999f) {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    } else {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    // Brings angles into 0 to 360, so -30 becomes 330. Values just under 360 become 0, so a
    // rounding error such as -0.0001 does not show as a full turn.
    auto wrap = [](float rad) {
        float deg = rad * Mathf::Rad2Deg;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0.0f)
            deg += 360.0f;
        if (deg >= 359.9995f)
            deg = 0.0f;
        return deg;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to hold a direction; dividing would blow up rounding noise or give NaN.
    if (len < 1e-8f)
        return Identity();
    return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations sin(theta) is close to zero and the divisions below lose
    // precision. A straight blend is close enough there, but needs normalizing.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(dot);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product of unit quaternions is the cosine of half the angle between them, hence the
    // factor 2 below. The absolute value treats q and -q as equal, and the cap keeps acos in
    // range.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    dot = std::min(dot, 1.0f);
    return 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates v without building a matrix; valid only for a unit quaternion. For 90 degrees about z
// and v = (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0) and the last cross product adds (-1,
// 0, 0), giving (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

// Scales first, then rotates, then translates. The first three columns are the rotated axes, each
// stretched by its scale.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3(1, 0, 0) * s.x;
    Vector3 cy = r * Vector3(0, 1, 0) * s.y;
    Vector3 cz = r * Vector3(0, 0, 1) * s.z;
    float cols[4][3] = {
        {cx.x, cx.y, cx.z}, {cy.x, cy.y, cy.z}, {cz.x, cz.y, cz.z}, {t.x, t.y, t.z}};
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 3; ++row)
            out.At(row, c) = cols[c][row];
        out.At(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * o.At(k, col);
            out.At(row, col) = sum;
        }
    }
    return out;
}

// Takes the bottom row to be 0, 0, 0, 1: it is not read and there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out column 3, so directions and offsets are not moved by the translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    float det = Determinant3x3();
    // The determinant shrinks with the cube of a uniform scale: 0.001 gives 1e-9, which still
    // takes the direct route.
    if (std::fabs(det) >= 1e-12f)
        return InverseAffineWith(det);
    // A transform flattened along z (a model mirrored by a zero z scale) has
    // no inverse; in the xy plane it still has one. Stand the z axis up
    // again, perpendicular to x and y, and invert that.
    Vector3 x{At(0, 0), At(1, 0), At(2, 0)};
    Vector3 y{At(0, 1), At(1, 1), At(2, 1)};
    Vector3 z = Vector3::Cross(x, y).Normalized();
    Matrix4x4 raised = *this;
    raised.At(0, 2) = z.x;
    raised.At(1, 2) = z.y;
    raised.At(2, 2) = z.z;
    float raisedDet = raised.Determinant3x3();
    // raisedDet is the area spanned by x and y: a scale of (2, 3, 0) gives 6. Near zero means
    // those axes are parallel or vanish, so even the plane has no inverse, and the caller gets a
    // default matrix.
    if (std::fabs(raisedDet) < 1e-12f)
        return Matrix4x4{};
    return raised.InverseAffineWith(raisedDet);
}

float Matrix4x4::Determinant3x3() const {
    float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The caller must pass this matrix's own 3x3 determinant, already known not to be near zero, as it
// is divided by unchecked.
Matrix4x4 Matrix4x4::InverseAffineWith(float det) const {
    // Inverse of the 3x3 part by cofactors, then the translation.
    float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    Matrix4x4 out;
    float inv = 1.0f / det;
    out.At(0, 0) = (e * i - f * h) * inv;
    out.At(0, 1) = (c * h - b * i) * inv;
    out.At(0, 2) = (b * f - c * e) * inv;
    out.At(1, 0) = (f * g - d * i) * inv;
    out.At(1, 1) = (a * i - c * g) * inv;
    out.At(1, 2) = (c * d - a * f) * inv;
    out.At(2, 0) = (d * h - e * g) * inv;
    out.At(2, 1) = (b * g - a * h) * inv;
    out.At(2, 2) = (a * e - b * d) * inv;
    Vector3 t{At(0, 3), At(1, 3), At(2, 3)};
    // Undoing p' = M * p + t gives p = inv(M) * p' - inv(M) * t, so the 3x3 part must be complete
    // before this line. With scale 2 and translation (4, 0, 0) the new translation is (-2, 0, 0).
    Vector3 it = out.MultiplyVector(t);
    out.At(0, 3) = -it.x;
    out.At(1, 3) = -it.y;
    out.At(2, 3) = -it.z;
    return out;
}

}  // namespace Engine
