#pragma once
// Value types for positions, directions, rotations and colours shared by the engine and the game.
// Conventions: left-handed world, +Y up, +Z forward, angles in degrees at the API, Euler order Z, X, Y
// (roll applied first, then pitch, then yaw), so that Euler(pitch, yaw, 0) looks like a flying camera.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

/// Pi, as a float.
inline constexpr float kPi = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float kDeg2Rad = kPi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float kRad2Deg = 180.0f / kPi;

/// A 2D point or direction: screen pixels (from the top-left unless stated), interface units or stick
/// deflection, as the call using it says. Plain value; no operation checks its input (dividing by 0
/// gives infinities, as floats do).
struct Vector2 {
    float x = 0, y = 0;
    /// (0, 0).
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    /// Component-wise sum, difference, and scaling by `s`.
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    /// Exact component-wise equality (use Mathf::Approximately for computed values).
    constexpr bool operator==(const Vector2&) const = default;
    /// Length of the vector.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

/// A 3D point, direction or scale in world units (or the local units of a parent). Plain value; no
/// operation checks its input (dividing by 0 gives infinities, as floats do).
struct Vector3 {
    float x = 0, y = 0, z = 0;
    /// (0, 0, 0).
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// Component-wise sum, difference, negation, and scaling by `s`.
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    /// In-place forms of +, - and scaling; return this vector.
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    /// Exact component-wise equality (use Mathf::Approximately for computed values).
    constexpr bool operator==(const Vector3&) const = default;
    /// Component 0 (x), 1 (y) or 2 (z); any other index reads z. The reference lives as long as the vector.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    /// Length of the vector.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length (no square root: for comparing distances).
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; the zero vector for (almost) zero input.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-6f ? *this / m : Vector3{};
    }
    /// Dot product.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product (left-handed world: Cross(Right, Up) is Forward).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// a + (b - a) * t; t is not clamped (outside [0, 1] it extrapolates).
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    /// Named constants: the axes of the world (Forward = +Z, Up = +Y, Right = +X).
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
};

/// Scaling with the factor first: s * v == v * s.
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

/// Four floats (shader parameters, plane equations); no arithmetic.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

/// A unit quaternion; identity by default.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    /// The identity (no rotation).
    constexpr Quaternion() = default;
    /// The raw components; the caller keeps them unit length (Normalized() repairs drift).
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// Exact component-wise equality; q and -q are the same rotation but compare unequal (use Angle).
    constexpr bool operator==(const Quaternion&) const = default;

    /// No rotation.
    static constexpr Quaternion Identity() { return {}; }

    /// Rotation of `degrees` about `axis` (need not be normalised; zero axis gives identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        if (n.SqrMagnitude() == 0) return {};
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }

    /// Rotation from Euler angles in degrees, applied about Z, then X, then Y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
               AngleAxis(zDeg, Vector3::Forward());
    }
    /// Euler(e.x, e.y, e.z).
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    /// Euler angles in degrees (each in [0, 360)) that Euler() maps back to this rotation.
    Vector3 EulerAngles() const {
        // Matrix elements of the rotation (row-major m[r][c]).
        float xx = x * x, yy = y * y, zz = z * z;
        float m12 = 2 * (y * z - w * x);
        float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (xx + yy);
        float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (xx + zz);
        float m00 = 1 - 2 * (yy + zz), m20 = 2 * (x * z - w * y);
        float sx = std::clamp(-m12, -1.0f, 1.0f);
        float ex = std::asin(sx);
        float ey, ez;
        if (std::fabs(sx) < 0.9999f) {
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            ey = std::atan2(-m20, m00);
            ez = 0;
        }
        auto wrap = [](float r) {
            float d = std::fmod(r * kRad2Deg, 360.0f);
            if (d < 0) d += 360.0f;
            if (d >= 360.0f) d -= 360.0f;
            return d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    /// The rotation `q` followed by this one (so parent * child composes a hierarchy).
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    /// Rotates a vector (this quaternion must be unit length).
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    /// The opposite rotation (the conjugate: exact for unit quaternions only).
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// Unit length copy; the identity for (almost) zero input.
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
    }
    /// Four-component dot product (cosine of half the angle between unit rotations, up to sign).
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two unit rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b) {
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        return 2.0f * std::acos(d) * kRad2Deg;
    }
    /// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        float d = Dot(a, b);
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    /// Rotation whose forward (+Z) points along `forward` with +Y as close to `up` as possible; the
    /// identity for a zero `forward`, and any fitting roll when `forward` is parallel to `up`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() == 0) return {};
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r.SqrMagnitude() == 0) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
        if (r.SqrMagnitude() == 0) r = Vector3::Right();
        Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f form the rotation matrix.
        float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z,
              m22 = f.z;
        float tr = m00 + m11 + m22;
        Quaternion q;
        if (tr > 0) {
            float s = std::sqrt(tr + 1.0f) * 2;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }
};

/// Linear RGBA colour, components nominally in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    /// Opaque white.
    constexpr Color() = default;
    /// Components as given (not clamped; values above 1 make lights and additive effects brighter).
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// Exact component-wise equality.
    constexpr bool operator==(const Color&) const = default;
    /// Component-wise x + (y - x) * t; t is not clamped.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// Named colours; Clear is transparent black.
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

/// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    /// The point `d` along the ray (world units when `direction` is unit length).
    constexpr Vector3 GetPoint(float d) const { return origin + direction * d; }
};

/// Column-major 4x4 matrix (m[column][row]), used for model, view and projection transforms.
struct Matrix4x4 {
    /// The elements, identity by default.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    /// Translation, rotation and scale combined (scale first, then rotation, then translation).
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0}, cz = q * Vector3{0, 0, s.z};
        Matrix4x4 r;
        r.m[0][0] = cx.x, r.m[0][1] = cx.y, r.m[0][2] = cx.z, r.m[0][3] = 0;
        r.m[1][0] = cy.x, r.m[1][1] = cy.y, r.m[1][2] = cy.z, r.m[1][3] = 0;
        r.m[2][0] = cz.x, r.m[2][1] = cz.y, r.m[2][2] = cz.z, r.m[2][3] = 0;
        r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z, r.m[3][3] = 1;
        return r;
    }
    /// Transforms a point (w = 1), dividing by the resulting w unless it is 0 or 1.
    Vector3 MultiplyPoint(Vector3 p) const {
        float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
        Vector3 r{m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                  m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                  m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
        return w != 0 && w != 1 ? r / w : r;
    }
};

/// Scalar helpers.
struct Mathf {
    /// `v` limited to [lo, hi] (lo wins when lo > hi).
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    /// `v` limited to [0, 1].
    static constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
    /// a + (b - a) * t with t clamped to [0, 1] (unlike Vector3::Lerp).
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float v) { return std::nearbyint(v); }
    /// Round() as an int; values beyond the int range are undefined, as for any float-to-int cast.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    /// `cur` moved towards `target` by at most `maxDelta` (reaching it exactly when close enough); a
    /// negative `maxDelta` moves away.
    static float MoveTowards(float cur, float target, float maxDelta) {
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + (target > cur ? maxDelta : -maxDelta);
    }
    /// True when a and b differ by less than a millionth of the larger magnitude (at least 1e-6).
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
};

}  // namespace eng
