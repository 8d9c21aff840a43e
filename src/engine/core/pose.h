#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {

/// A map from one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{};

    static constexpr Affine Scaling(Vec2 scale, Vec2 origin = {}) { return {{scale.X, 0}, {0, scale.Y}, origin}; }

    constexpr Vec2 Direction(Vec2 local) const { return AxisX * local.X + AxisY * local.Y; }
    constexpr Vec2 Point(Vec2 local) const { return Origin + Direction(local); }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& local) const {
        const Vec2 size = local.Size();
        return Rect::Around(Point(local.Centre()), Abs(AxisX * size.X) + Abs(AxisY * size.Y));
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Point(inner.Origin)};
    }
};

/// Scale, then turn, then move. A negative scale mirrors. Poses never shear: under a parent that is scaled unevenly,
/// a turned child takes that scale along its own axes.
struct Pose {
    Vec2 Position{};
    float Angle = 0;
    Vec2 Scale{1, 1};
    Vec2 Axis{1, 0};  // cosine and sine of `Angle`

    static Pose From(Vec2 position, float angle, Vec2 scale = {1, 1}) {
        return {position, angle, scale, angle == 0 ? Vec2{1, 0} : Vec2::FromAngle(angle)};
    }

    constexpr bool IsMirrored() const { return (Scale.X < 0) != (Scale.Y < 0); }
    constexpr Vec2 Point(Vec2 local) const { return Position + (local * Scale).TurnedBy(Axis); }

    /// An axis that is scaled to nothing maps to 0.
    constexpr Vec2 InversePoint(Vec2 point) const {
        const Vec2 scaled = (point - Position).TurnedBy({Axis.X, -Axis.Y});
        return {Scale.X == 0 ? 0 : scaled.X / Scale.X, Scale.Y == 0 ? 0 : scaled.Y / Scale.Y};
    }

    /// The pose of a child that has that pose relative to this one.
    Pose Child(Vec2 position, float angle, Vec2 scale) const {
        if (angle == 0) return {Point(position), Angle, Scale * scale, Axis};
        return From(Point(position), IsMirrored() ? Angle - angle : Angle + angle, Scale * scale);
    }

    constexpr Affine Matrix() const { return {Axis * Scale.X, Axis.Perpendicular() * Scale.Y, Position}; }
};

}  // namespace tarvelo::engine
