#pragma once

#include "engine/core/event.h"

namespace tarvelo::drumfire {

/// A current and a greatest value, such as health or fuel, that tells of every change.
class Resource {
public:
    explicit Resource(float max) : Max(max), Current(max) {}

    engine::Event<> OnChange;
    const float Max;
    float Current;

    bool IsEmpty() const { return Current <= 0; }

    void Set(float value) {
        Current = value;
        OnChange();
    }
    void Change(float value) {
        Current += value;
        OnChange();
    }
    void Add(float value) {
        Current += value;
        OnChange();
        if (Current >= Max) Current = Max;
    }
    /// Tells again when it has come to 0.
    void Decrease(float value) {
        Current -= value;
        OnChange();
        if (Current <= 0) {
            Current = 0;
            OnChange();
        }
    }
    /// What is left goes when the cost is more than that.
    bool TryDecrease(float value) {
        if (value <= Current) {
            Decrease(value);
            return true;
        }
        Current = 0;
        OnChange();
        return false;
    }
    void Reset() {
        Current = Max;
        OnChange();
    }
};

/// What a shell's blast can hurt.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    /// Empty for what has no health.
    virtual Resource* Health() = 0;
    virtual void TakeDamage(int value) = 0;
    virtual void Die() = 0;
};

/// What a shell's blast can throw.
class IForcable {
public:
    virtual ~IForcable() = default;
    virtual void AddForce(float power, engine::Vec2 from) = 0;
};

}  // namespace tarvelo::drumfire
