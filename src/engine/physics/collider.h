#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {

class RigidBody;
class Shape;
class SimCollider;

/// An outline that follows its object's pose, scale and layer. It belongs to the nearest body on or above that object,
/// and is static without one. One that is too small or too thin to have an area touches nothing.
///
/// A solid collider reports collisions when one of the two bodies is dynamic. A trigger pushes nothing, and reports
/// overlaps with colliders of both kinds, however fast, when one of the two has a body that is not static.
/// Switching a collider off sends its exits; switching it on sends enters after the next step.
///
/// Fields: `offset`, `trigger`, `friction`, `bounciness`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    Ref<RigidBody> Body() const;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// The upright rectangle around it in the world; just its object's position while it is out of the world.
    Rect Bounds() const;

    /// The point itself when that is inside, or when the collider is out of the world.
    Vec2 ClosestPoint(Vec2 point) const;

    /// Where it touches another solid collider, if it does.
    std::optional<Vec2> FirstContactPoint() const;

    /// Keeps the two from colliding and from triggering each other, whether or not they are switched on, until undone.
    void IgnoreCollision(Collider& other, bool isIgnored = true);
    bool Ignores(const Collider& other) const;

protected:
    void Reshape();

private:
    friend class RigidBody;
    friend class SimCollider;

    /// Adds the outline, in the object's own units and around the offset.
    virtual void Outline(Shape& shape) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;

    bool IsInWorld() const;

    Vec2 _offset;
    bool _isTrigger = false;
    float _friction = 0.4F;
    float _bounciness = 0;

    std::vector<Ref<Collider>> _ignored;
    std::unique_ptr<SimCollider> _sim;  // while switched on
};

/// Field: `size`.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void Outline(Shape& shape) override;

    Vec2 _size{1, 1};
};

/// Stays round: it takes the larger of its object's two scales. Field: `radius`.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Outline(Shape& shape) override;

    float _radius = 0.5F;
};

/// Fills a box, with the two shorter sides rounded off. Field: `size`.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void Outline(Shape& shape) override;

    Vec2 _size{0.5F, 1};
};

/// Any outline that does not cross itself, wound either way. Field: `points`.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void Outline(Shape& shape) override;

    std::vector<Vec2> _points;
    std::vector<std::vector<Vec2>> _convexParts;  // worked out when first needed
};

}  // namespace tarvelo::engine
