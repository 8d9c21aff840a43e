#pragma once

#include <memory>

#include "engine/animation/tween_sequence.h"
#include "engine/animation/value_tween.h"
#include "engine/core/color.h"

namespace tarvelo::engine {

class GameObject;

/// Whether a rotation takes the short way round, or goes to that very angle, whole turns and all.
enum class Turn { Shortest, Exact };

/// A swing away from a value and back, which dies down.
struct Punch {
    float Vibrato = 0;     // swings a second; there are at least two, out and back
    float Elasticity = 0;  // how far it swings to the other side, 0..1
};

/// A jitter about a position, which ends where it began.
struct Shake {
    Vec2 Strength;
    float Vibrato = 10;     // swings a second
    float Randomness = 10;  // degrees by which a swing may miss the way straight back
    bool FadesOut = false;
};

/// Makes tweens for one owner, which is `Tweens()` in a component and `Tweens(this)` in any other `Tracked`.
/// They play from the next update on, on game time, also while their object is inactive.
/// One without duration takes effect at once, and completes with the next update.
class TweenFactory {
public:
    explicit TweenFactory(const Tracked& owner) : _owner(owner) {}

    // Transforms.

    Tween& Move(Ref<GameObject> object, Vec2 to, float seconds) const;
    Tween& MoveX(Ref<GameObject> object, float to, float seconds) const;
    Tween& MoveY(Ref<GameObject> object, float to, float seconds) const;
    Tween& LocalMove(Ref<GameObject> object, Vec2 to, float seconds) const;
    Tween& LocalMoveX(Ref<GameObject> object, float to, float seconds) const;
    Tween& LocalMoveY(Ref<GameObject> object, float to, float seconds) const;
    Tween& Rotate(Ref<GameObject> object, float to, float seconds, Turn turn = Turn::Shortest) const;
    Tween& LocalRotate(Ref<GameObject> object, float to, float seconds, Turn turn = Turn::Shortest) const;
    Tween& Scale(Ref<GameObject> object, Vec2 to, float seconds) const;
    Tween& Scale(Ref<GameObject> object, float to, float seconds) const { return Scale(object, {to, to}, seconds); }

    /// In `jumps` arcs, each `height` above the straight way.
    Tween& Jump(Ref<GameObject> object, Vec2 to, float height, int jumps, float seconds) const;
    Tween& LocalJump(Ref<GameObject> object, Vec2 to, float height, int jumps, float seconds) const;

    Tween& PunchScale(Ref<GameObject> object, float by, float seconds, Punch punch = {}) const;
    Tween& PunchRotation(Ref<GameObject> object, float by, float seconds, Punch punch = {}) const;

    /// Adds to whatever else moves the object, other shakes included.
    Tween& ShakePosition(Ref<GameObject> object, float seconds, const Shake& shake) const;

    // Renderers, graphics and groups.

    /// For anything with an `Alpha` or a `Color`.
    template <class T>
    Tween& Fade(Ref<T> target, float to, float seconds) const {
        if constexpr (requires { target->SetAlpha(to); }) {
            return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
        } else {
            const auto get = [](T& thing) { return thing.Color().A; };
            const auto set = [](T& thing, float alpha) { thing.SetColor(thing.Color().WithAlpha(alpha)); };
            return Property(target, get, set, to, seconds);
        }
    }

    template <class T>
    Tween& Recolor(Ref<T> target, Color to, float seconds) const {
        return Property(target, &T::Color, &T::SetColor, to, seconds);
    }

    // Any number, point or colour.

    /// Such as `Property(_slider, &Slider::Value, &Slider::SetValue, 1, 0.3F)`.
    template <class T, class Get, class Set, class V = std::decay_t<std::invoke_result_t<Get, T&>>>
    Tween& Property(Ref<T> target, Get get, Set set, std::type_identity_t<V> to, float seconds) const {
        const Tracked& moved = TrackedOf(*target);
        return Add(std::make_unique<ValueTween<V>>([=] { return std::invoke(get, *target); },
                                                   [=](V value) { std::invoke(set, *target, value); }, to, seconds))
            .Moving(moved);
    }

    /// `field` must be a member of the owner.
    template <class V>
    Tween& Field(V& field, std::type_identity_t<V> to, float seconds) const {
        const auto set = [&field](V value) { field = value; };
        return Add(std::make_unique<ValueTween<V>>([&field] { return field; }, set, to, seconds));
    }

    /// Hands each value on the way to `set`.
    Tween& Between(float from, float to, float seconds, std::function<void(float)> set) const;

    // Timing.

    /// Such as `Sequence().Then(Tweens().Scale(...)).ThenWait(1).ThenCall(...)`.
    TweenSequence& Sequence() const;

    /// On real time. Never runs before the next update.
    Tween& DelayedCall(float seconds, std::function<void()> call) const;

    // Ending. An empty `Ref` is harmless in all of these.

    /// Leaves the value where it is, and calls nothing.
    static void Kill(Ref<Tween> tween);

    /// Goes to the end, or that of the present pass of an endless loop, and calls what is due there.
    static void Complete(Ref<Tween> tween);

    /// Every tween that moves the object or component, whoever owns it.
    static void KillOn(Ref<const Tracked> target);
    static void CompleteOn(Ref<const Tracked> target);

    /// Every tween of this owner.
    void KillOwn() const;

private:
    Tween& Add(std::unique_ptr<Tween> tween) const;

    const Tracked& _owner;
};

inline TweenFactory Tweens(Ref<const Tracked> owner) { return TweenFactory(*owner); }

}  // namespace tarvelo::engine
