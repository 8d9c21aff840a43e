#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tarvelo::engine {

/// Tells whether one particular `Tracked` still exists. Safe to keep for ever, also past the engine.
class Lifetime {
public:
    bool IsAlive() const { return _slot != nullptr && *_slot == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    std::uint64_t* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// Base of whatever a `Ref` can point at and whatever owns subscriptions, routines or tweens.
/// A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    virtual ~Tracked() { Expire(); }

    Lifetime Life() const { return _life; }

protected:
    /// Empties every `Ref` to this now, for things whose memory must outlast the call stack that ended them.
    void Expire();

private:
    Lifetime _life;
};

[[noreturn]] void ThrowEmptyRef();
[[noreturn]] void ThrowUntracked();

/// The `Tracked` behind a class or an interface.
template <class T>
const Tracked& TrackedOf(const T& target) {
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return target;
    } else {
        const auto* tracked = dynamic_cast<const Tracked*>(&target);
        if (tracked == nullptr) ThrowUntracked();
        return *tracked;
    }
}

/// A weak handle that reads as empty once its target is gone; using an empty one throws.
/// `T` is a `Tracked` class, or an interface that one implements, and may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _life(target != nullptr ? TrackedOf(*target).Life() : Lifetime{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : _target(&target), _life(TrackedOf(target).Life()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other._life) {}

    /// Null when empty. Not to be kept.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace tarvelo::engine
