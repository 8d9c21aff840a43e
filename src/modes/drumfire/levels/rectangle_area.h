#pragma once

#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace tarvelo::drumfire {

/// The field that tanks and sheep may not leave, between its lower left and upper right corners.
struct RectangleArea {
    engine::Vec2 LeftCorner;
    engine::Vec2 RightCorner;

    RectangleArea() = default;
    explicit RectangleArea(engine::Vec2 size) : LeftCorner(), RightCorner(size) {}
    RectangleArea(engine::Vec2 leftCorner, engine::Vec2 rightCorner)
        : LeftCorner(leftCorner), RightCorner(rightCorner) {}

    void Describe(engine::Fields& fields) {
        fields.Required("leftCorner", LeftCorner);
        fields.Required("rightCorner", RightCorner);
    }

    engine::Vec2 Size() const { return RightCorner - LeftCorner; }

    /// Strictly inside.
    bool Contains(engine::Vec2 point) const {
        return point.X > LeftCorner.X && point.X < RightCorner.X && point.Y > LeftCorner.Y && point.Y < RightCorner.Y;
    }

    engine::Vec2 GetRandomPosition() const {
        return {engine::Random().Range(LeftCorner.X, RightCorner.X),
                engine::Random().Range(LeftCorner.Y, RightCorner.Y)};
    }
};

/// Clamps and lengthens vectors.
namespace VectorEnhance {

inline engine::Vec2 ClampPosition(engine::Vec2 vector, engine::Vec2 min, engine::Vec2 max) {
    return {std::clamp(vector.X, min.X, max.X), std::clamp(vector.Y, min.Y, max.Y)};
}

inline engine::Vec2 ClampPosition(engine::Vec2 vector, const RectangleArea& area) {
    return ClampPosition(vector, area.LeftCorner, area.RightCorner);
}

inline engine::Vec2 ClampMagnitude(engine::Vec2 vector, float min, float max) {
    if (vector.Length() > max) vector = vector.Normalized() * max;
    if (vector.Length() < min && vector.SquaredLength() > 0) vector = vector.Normalized() * min;
    return vector;
}

/// A zero vector has no direction, and stays as it is.
inline engine::Vec2 ClampMagnitude(engine::Vec2 vector, float minLength) {
    if (vector.SquaredLength() <= 0 || vector.Length() >= minLength) return vector;
    return vector.Normalized() * minLength;
}

}  // namespace VectorEnhance

}  // namespace tarvelo::drumfire
