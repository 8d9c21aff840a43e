/*
 * Makes the tweens that move, turn and scale game objects. Plain changes go through Property with
 * a getter and a setter, which for one axis are made here, as is the getter for an angle; jumps,
 * punches and shakes have tweens of their own, tied to the object by Moving. Those three start out
 * with linear easing and shape the motion in Apply. A jump and a punch work from a value read in
 * Begin, while a shake adds its changes to wherever the object is.
 */
#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace tarvelo::engine {
namespace {

/// An object's position, in the world or under its parent.
struct PointProperty {
    Vec2 (GameObject::*Get)() const;
    void (GameObject::*Set)(Vec2);

    auto Getter(float Vec2::*axis) const {
        return [*this, axis](GameObject& object) { return (object.*Get)().*axis; };
    }

    auto Setter(float Vec2::*axis) const {
        return [*this, axis](GameObject& object, float value) {
            // Read afresh each time, so that the other axis keeps what anything else has done to
            // it.
            Vec2 point = (object.*Get)();
            point.*axis = value;
            (object.*Set)(point);
        };
    }
};

constexpr PointProperty WorldPosition{&GameObject::Position, &GameObject::SetPosition};
constexpr PointProperty LocalPosition{&GameObject::LocalPosition, &GameObject::SetLocalPosition};

/// Reads an angle as the one from which `to` is reached in the wanted way.
auto AngleGetter(float (GameObject::*get)() const, float to, Turn turn) {
    return [=](GameObject& object) {
        const float angle = (object.*get)();
        // From 350 to 10, Shortest starts at -10 and turns by 20, while Exact goes back through
        // 340.
        return turn == Turn::Shortest ? to - DeltaAngle(angle, to) : angle;
    };
}

class JumpTween : public Tween {
public:
    JumpTween(Ref<GameObject> object, PointProperty position, Vec2 to, float height, int jumps, float duration)
        : Tween(duration, Ease::Linear),
          _object(object),
          _position(position),
          _to(to),
          _height(height),
          _jumps(static_cast<float>(std::max(jumps, 1))) {}

private:
    void Begin() override {
        _start = (*_object.*_position.Get)();
        _end = _isRelative ? _start + _to : _to;
        if (_isFrom) std::swap(_start, _end);
    }

    void Apply(float progress) override {
        // Each arc has its own t, and 4t(1 - t) is 1 at its middle and 0 at its ends. Two jumps of
        // height 3 at progress 0.25 give t = 0.5, so the object is 3 above the straight line.
        const float t = Repeat(std::max(progress, 0.0F) * _jumps, 1);
        (*_object.*_position.Set)(LerpUnclamped(_start, _end, progress) + Vec2{0, 4 * _height * t * (1 - t)});
    }

    Ref<GameObject> _object;
    PointProperty _position;
    Vec2 _to;
    float _height;
    float _jumps;
    Vec2 _start;
    Vec2 _end;
};

// The part of a swing left over is dropped: 10 a second for 0.35 seconds give 3.
int SwingCount(float vibrato, float seconds) { return std::max(static_cast<int>(vibrato * seconds), 2); }

/// How far out a punch is, from 0 to 1 and in ever slower and smaller swings back to 0.
Curve PunchCurve(Punch punch, float seconds) {
    const auto count = static_cast<float>(SwingCount(punch.Vibrato, seconds));
    std::vector<Vec2> keys{{0, 0}};
    for (int i = 0; i + 1 < static_cast<int>(count); ++i) {
        const auto swing = static_cast<float>(i);
        // With an Elasticity of 0, the odd swings only come back to rest.
        const float side = i % 2 == 0 ? 1 : -Clamp01(punch.Elasticity);
        // The gaps grow evenly while the swings shrink: a count of 4 puts keys at 0.1, 0.3 and
        // 0.6, with sizes 1, 0.75 and 0.5 before Elasticity scales the middle one.
        keys.push_back({(swing + 1) * (swing + 2) / (count * (count + 1)), side * (1 - swing / count)});
    }
    keys.push_back({1, 0});
    return Curve(keys);
}

template <class T>
class PunchTween : public Tween {
public:
    PunchTween(Ref<GameObject> object, T (GameObject::*get)() const, void (GameObject::*set)(T), T by, Punch punch,
               float duration)
        : Tween(duration, Ease::Linear),
          _object(object),
          _get(get),
          _set(set),
          _by(by),
          _swings(PunchCurve(punch, duration)) {}

private:
    // Every value is set from this rest, so a change made by others meanwhile is overwritten.
    void Begin() override { _rest = (*_object.*_get)(); }
    void Apply(float progress) override { (*_object.*_set)(_rest + _by * _swings.Evaluate(progress)); }

    Ref<GameObject> _object;
    T (GameObject::*_get)() const;
    void (GameObject::*_set)(T);
    T _by;
    Curve _swings;
    T _rest{};
};

class ShakeTween : public Tween {
public:
    // The path is drawn once here, so each pass of a loop repeats it. The loop leaves out the
    // first and last stops, which are the resting place.
    ShakeTween(Ref<GameObject> object, const Shake& shake, float duration)
        : Tween(duration, Ease::Linear), _object(object), _stops(SwingCount(shake.Vibrato, duration) + 1) {
        float angle = Random().Range(0, 360);
        for (std::size_t i = 1; i + 1 < _stops.size(); ++i) {
            // Five swings make six stops, and the one at index 4 has faded by 3/5.
            const float faded = shake.FadesOut ? static_cast<float>(i - 1) / static_cast<float>(_stops.size() - 1) : 0;
            // Strength counts before and after normalizing, so one with a Y of 0 shakes along X
            // alone.
            _stops[i] = (Vec2::FromAngle(angle) * shake.Strength).Normalized() * Abs(shake.Strength) * (1 - faded);
            // Half a turn and a little more, so that the next swing heads back across the middle.
            angle += 180 + Random().Range(0, shake.Randomness);
        }
    }

private:
    void Apply(float progress) override {
        const float along = Clamp01(progress) * static_cast<float>(_stops.size() - 1);
        // At progress 1, along is the last index, and there would be no stop after it to go to.
        const std::size_t from = std::min(static_cast<std::size_t>(along), _stops.size() - 2);
        const Vec2 offset = Lerp(_stops[from], _stops[from + 1], along - static_cast<float>(from));
        // Moves by the change since the last call, not to a fixed place, which lets several shakes
        // and moves add up.
        _object->SetLocalPosition(_object->LocalPosition() + (offset - std::exchange(_offset, offset)));
    }

    Ref<GameObject> _object;
    std::vector<Vec2> _stops;
    Vec2 _offset;
};

}  // namespace

Tween& TweenFactory::Move(Ref<GameObject> object, Vec2 to, float seconds) const {
    return Property(object, WorldPosition.Get, WorldPosition.Set, to, seconds);
}

Tween& TweenFactory::MoveX(Ref<GameObject> object, float to, float seconds) const {
    return Property(object, WorldPosition.Getter(&Vec2::X), WorldPosition.Setter(&Vec2::X), to, seconds);
}

Tween& TweenFactory::MoveY(Ref<GameObject> object, float to, float seconds) const {
    return Property(object, WorldPosition.Getter(&Vec2::Y), WorldPosition.Setter(&Vec2::Y), to, seconds);
}

Tween& TweenFactory::LocalMove(Ref<GameObject> object, Vec2 to, float seconds) const {
    return Property(object, LocalPosition.Get, LocalPosition.Set, to, seconds);
}

Tween& TweenFactory::LocalMoveX(Ref<GameObject> object, float to, float seconds) const {
    return Property(object, LocalPosition.Getter(&Vec2::X), LocalPosition.Setter(&Vec2::X), to, seconds);
}

Tween& TweenFactory::LocalMoveY(Ref<GameObject> object, float to, float seconds) const {
    return Property(object, LocalPosition.Getter(&Vec2::Y), LocalPosition.Setter(&Vec2::Y), to, seconds);
}

Tween& TweenFactory::Rotate(Ref<GameObject> object, float to, float seconds, Turn turn) const {
    return Property(object, AngleGetter(&GameObject::Angle, to, turn), &GameObject::SetAngle, to, seconds);
}

Tween& TweenFactory::LocalRotate(Ref<GameObject> object, float to, float seconds, Turn turn) const {
    return Property(object, AngleGetter(&GameObject::LocalAngle, to, turn), &GameObject::SetLocalAngle, to, seconds);
}

Tween& TweenFactory::Scale(Ref<GameObject> object, Vec2 to, float seconds) const {
    return Property(object, &GameObject::LocalScale, &GameObject::SetLocalScale, to, seconds);
}

Tween& TweenFactory::Jump(Ref<GameObject> object, Vec2 to, float height, int jumps, float seconds) const {
    // Moving makes the tween end with the object and lets KillOn find it; Add knows only the
    // owner.
    return Add(std::make_unique<JumpTween>(*object, WorldPosition, to, height, jumps, seconds)).Moving(*object);
}

Tween& TweenFactory::LocalJump(Ref<GameObject> object, Vec2 to, float height, int jumps, float seconds) const {
    return Add(std::make_unique<JumpTween>(*object, LocalPosition, to, height, jumps, seconds)).Moving(*object);
}

Tween& TweenFactory::PunchScale(Ref<GameObject> object, float by, float seconds, Punch punch) const {
    // On a scale of 1, a by of 0.2 first swings out to 1.2.
    return Add(std::make_unique<PunchTween<Vec2>>(*object, &GameObject::LocalScale, &GameObject::SetLocalScale,
                                                  Vec2{by, by}, punch, seconds))
        .Moving(*object);
}

Tween& TweenFactory::PunchRotation(Ref<GameObject> object, float by, float seconds, Punch punch) const {
    return Add(std::make_unique<PunchTween<float>>(*object, &GameObject::LocalAngle, &GameObject::SetLocalAngle, by,
                                                   punch, seconds))
        .Moving(*object);
}

Tween& TweenFactory::ShakePosition(Ref<GameObject> object, float seconds, const Shake& shake) const {
    return Add(std::make_unique<ShakeTween>(*object, shake, seconds)).Moving(*object);
}

}  // namespace tarvelo::engine
