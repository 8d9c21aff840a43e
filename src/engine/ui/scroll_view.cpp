/*
 * Moves its content along one axis by finger, by wheel and by its own momentum. While a finger
 * drags, OnDrag sets the position and OnUpdate measures the speed that comes of it; afterwards
 * Glide carries that speed on until it fades or a spring pulls the content back. All of them rely
 * on NearestRest for where the content may come to lie.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {
namespace {

constexpr float WheelStep = 70;
constexpr float RestSpeed = 4;
constexpr float RestDistance = 0.2F;
constexpr float SpringRate = 18;       // a second
constexpr float SpeedFollowRate = 20;  // a second: how fast the measured speed follows the finger's
constexpr float RubberGive = 0.55F;

/// How far the content follows a finger that pulls it past its end: ever less, and never out of sight.
float Rubber(float pull, float viewLength) {
    // In a view 400 long, a pull of 100 gives 55 * 400 / (55 + 400), about 48. The sign of the
    // pull is kept.
    const float give = pull * RubberGive;
    return give * viewLength / (std::abs(give) + std::max(viewLength, 1.0F));
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Optional("thumb", _thumb);
    fields.Optional("axis", _axis);
    fields.Optional("movement", _movement);
    fields.Optional("deceleration", _deceleration);
}

void ScrollView::TurnWheel(float notches) {
    _speed = 0;
    // Y points up, so a positive notch lowers vertical content by 70 but moves horizontal content
    // to the right, in both cases toward its start. The wheel stops at the ends and does not set
    // off the spring.
    SetPosition(NearestRest(Position() + notches * (_axis == ScrollAxis::Vertical ? -WheelStep : WheelStep)));
}

void ScrollView::OnUpdate() {
    const float seconds = Time().RealDelta();
    if (!_finger) {
        Glide(seconds);
    } else if (seconds > 0) {
        // Goes only part of the way to the newly measured speed, so that one uneven frame does not
        // decide the throw: at 60 frames a second, 20 / 60 is a third of the way.
        _speed = Lerp(_speed, (Position() - _lastPosition) / seconds, seconds * SpeedFollowRate);
    }
    _lastPosition = Position();
    if (_thumb) ShowThumb();
}

void ScrollView::OnDisable() {
    _finger.reset();
    _speed = 0;
}

void ScrollView::OnGrab(const Pointer& /*pointer*/) { _speed = 0; }

void ScrollView::OnDragBegin(const Pointer& pointer) {
    if (_finger) return;
    _finger = pointer.Finger;
    // Keeps the distance between content and finger, so the content does not jump when the drag
    // begins. It is measured in the view's own space, which stays put while the content moves.
    _gripOffset = Position() - Along(pointer.PositionIn(Object()));
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (_finger != pointer.Finger) return;
    const float wanted = Along(pointer.PositionIn(Object())) + _gripOffset;
    const float rest = NearestRest(wanted);
    SetPosition(_movement == ScrollMovement::Clamped ? rest : rest + Rubber(wanted - rest, Along(Viewport().Size())));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    // The speed is left as it is, for Glide to carry on with.
    if (_finger == pointer.Finger) _finger.reset();
}

void ScrollView::Glide(float seconds) {
    const float rest = NearestRest(Position());
    float overshoot = Position() - rest;
    // Fading alone would only come ever closer to rest, so the last bit is cut off once both speed
    // and distance are small.
    if (std::abs(_speed) < RestSpeed && std::abs(overshoot) < RestDistance) {
        _speed = overshoot = 0;
    } else if (overshoot == 0 || _movement == ScrollMovement::Clamped) {
        // The deceleration is the share of the speed that is left after a second: 0.1 leaves a
        // tenth, at whatever frame rate. From here on, overshoot is the way to go from the resting
        // place.
        _speed *= std::pow(_deceleration, seconds);
        overshoot = _speed * seconds;
    } else {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float push = (_speed + SpringRate * overshoot) * seconds;
        const float decay = std::exp(-SpringRate * seconds);
        _speed = (_speed - SpringRate * push) * decay;
        overshoot = (overshoot + push) * decay;
    }

    const float position = rest + overshoot;
    // Clamped content stops dead at its end. With the other movement it may run past, and the
    // spring takes over in the next frame.
    const bool isStopped = _movement == ScrollMovement::Clamped && NearestRest(position) != position;
    if (isStopped) _speed = 0;
    SetPosition(isStopped ? NearestRest(position) : position);
}

void ScrollView::ShowThumb() {
    const float length = Along(_content->Size());
    const float viewLength = Along(Viewport().Size());
    _thumb->Object().SetActive(length > viewLength);
    if (length <= viewLength) return;

    // The length of content that lies before the view's lower or left edge. With 300 hidden, a
    // content of 1000 and a view of 400, the thumb spans 0.3 to 0.7 of its parent; past an end the
    // clamping shortens it.
    const float hidden = Along(Viewport().LocalRect().Min - _content->LocalRect().Min) - Position();
    const Rect anchors = _thumb->Anchors();
    _thumb->SetAnchors({WithAlong(anchors.Min, Clamp01(hidden / length)),
                        WithAlong(anchors.Max, Clamp01((hidden + viewLength) / length))});
}

Vec2 ScrollView::WithAlong(Vec2 vector, float along) const {
    return _axis == ScrollAxis::Horizontal ? Vec2{along, vector.Y} : Vec2{vector.X, along};
}

float ScrollView::Position() const { return Along(_content->Object().LocalPosition()); }

void ScrollView::SetPosition(float position) {
    _content->Object().SetLocalPosition(WithAlong(_content->Object().LocalPosition(), position));
}

float ScrollView::NearestRest(float position) const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    // These are the positions where the edges of content and view meet: a view from 0 to 400 and
    // content from 0 to 1000 give -600 and 0.
    const float lowest = Along(view.Max - content.Max);
    const float highest = Along(view.Min - content.Min);
    // Content shorter than the view leaves no range to scroll in, and rests where its pivot falls
    // in the view.
    return lowest <= highest ? std::clamp(position, lowest, highest) : Along(view.At(_content->Pivot()));
}

}  // namespace tarvelo::engine
