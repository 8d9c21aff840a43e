#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"

namespace tarvelo::engine {

enum class ScrollAxis { Vertical, Horizontal };

/// What happens at the ends: the content overshoots and springs back, or stops dead.
enum class ScrollMovement { Elastic, Clamped };

/// Slides its child `content` behind its own rectangle, by finger or wheel and on real time.
/// Content that is too small to scroll rests where its pivot says.
/// Fields: `content`, `axis`, `movement`, `deceleration`, `thumb` (a child that shows the part in view).
class ScrollView : public Clip, public IDragListener {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *_content; }

    /// Of the content, in units a second: a negative y runs a list back to its top.
    Vec2 Velocity() const { return AxisVector() * _speed; }
    void SetVelocity(Vec2 velocity) { _speed = Along(velocity); }

    /// The part of its speed that a glide keeps after a second.
    float Deceleration() const { return _deceleration; }
    void SetDeceleration(float deceleration) { _deceleration = deceleration; }
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    /// (1, 0) or (0, 1).
    Vec2 AxisVector() const { return _axis == ScrollAxis::Horizontal ? Vec2{1, 0} : Vec2{0, 1}; }

    void TurnWheel(float notches);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnGrab(const Pointer& pointer) override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

    void Glide(float seconds);
    void ShowThumb();

    float Along(Vec2 vector) const { return Dot(vector, AxisVector()); }
    Vec2 WithAlong(Vec2 vector, float along) const;

    // Positions are those of the content's pivot, along the axis.
    float Position() const;
    void SetPosition(float position);
    float NearestRest(float position) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _thumb;
    ScrollAxis _axis = ScrollAxis::Vertical;
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _deceleration = 0.135F;

    float _speed = 0;
    std::optional<int> _finger;
    float _gripOffset = 0;
    float _lastPosition = 0;
};

}  // namespace tarvelo::engine
