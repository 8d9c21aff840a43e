/*
 * Supplies the scalar, angle, vector and rectangle arithmetic as small value types and free
 * functions that keep no state. The clamped interpolations all go through `Clamp01`, and the angle
 * helpers build on `Repeat`. Vectors and rectangles return new values, apart from the compound
 * assignments. Preconditions such as a unit normal or an ordered rectangle are left to the caller.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace tarvelo::engine {

inline constexpr float Pi = 3.14159265358979F;

/// Angles are in degrees, counter-clockwise, everywhere outside the trigonometric calls.
constexpr float ToRadians(float degrees) { return degrees * (Pi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / Pi); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value < 0 ? -1.0F : 1.0F; }

// A `t` outside 0..1 extrapolates: from 10 to 20 with 1.5 gives 25. `T` needs only addition,
// subtraction and multiplication by a float, so this serves numbers and `Vec2` alike.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Interpolates with `t` held to 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Descending ends work, as both differences change sign: from
    // 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Stops at `to` instead of passing it: from 9 to 10 with a step of 3 gives 10. A negative step
// moves away without limit.
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

// Takes the short way round, and the result is not wrapped: halfway from 350 to 10 the turn is 20,
// which gives 360 and not 0.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

struct Vec2 {
    float X = 0;
    float Y = 0;

    /// The unit vector at that angle from the x axis.
    static Vec2 FromAngle(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

    constexpr float SquaredLength() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // In -180..180, measured from the x axis; `Vec2{}` gives 0.
    float Angle() const { return ToDegrees(std::atan2(Y, X)); }
    bool IsFinite() const { return std::isfinite(X) && std::isfinite(Y); }

    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5F ? *this / length : Vec2{};
    }

    // Keeps the direction and shortens only what is too long: {3, 4} held to 2.5 becomes {1.5, 2}.
    Vec2 ClampedTo(float maxLength) const { return Length() > maxLength ? Normalized() * maxLength : *this; }
    Vec2 Rotated(float degrees) const { return TurnedBy(FromAngle(degrees)); }

    /// Rotated by the angle of the unit vector `axis`.
    constexpr Vec2 TurnedBy(Vec2 axis) const { return {X * axis.X - Y * axis.Y, X * axis.Y + Y * axis.X}; }

    /// A quarter turn counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-Y, X}; }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    // Component by component, as for applying a scale; `Dot` gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
// Positive when `b` lies counter-clockwise of `a`: {1, 0} with {0, 1} gives 1. Swapping the
// arguments flips the sign, and parallel vectors give 0.
constexpr float Cross(Vec2 a, Vec2 b) { return a.X * b.Y - a.Y * b.X; }
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.X, b.X), std::min(a.Y, b.Y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y)}; }
inline Vec2 Abs(Vec2 vector) { return {std::abs(vector.X), std::abs(vector.Y)}; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// `normal` must have unit length, or the result is scaled wrongly. {1, -1} against {0, 1} has a
// dot product of -1 and becomes {1, 1}.
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - normal * (2 * Dot(direction, normal)); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    // Testing the distance first lands exactly on `to`, without rounding, so callers can compare
    // for arrival.
    return (to - from).Length() <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

/// An axis-aligned rectangle, y up.
struct Rect {
    // The tests below expect `Min` to be no greater than `Max` on both axes; nothing enforces it,
    // and `Around` with a negative size breaks it.
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Centre() const { return (Min + Max) / 2; }

    /// The point at those fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
    // Edges count, so rectangles that merely touch overlap, just as `Contains` accepts points on
    // the border.
    constexpr bool Overlaps(const Rect& other) const {
        return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y;
    }
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low = engine::Max(Min, other.Min);
        // The outer `Max` keeps the result ordered when the two are apart: for 0..1 and 3..4 on
        // one axis, `low` is 3 and the upper end is raised from 1 to 3, leaving no extent there.
        return {low, engine::Max(low, engine::Min(Max, other.Max))};
    }
    // Start from a rectangle at the first point when collecting several; a default `Rect` already
    // holds the origin and would keep it inside.
    constexpr Rect Including(Vec2 point) const { return {engine::Min(Min, point), engine::Max(Max, point)}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tarvelo::engine
