/*
 * Declares the level counter and the narrow interface through which others read and raise it.
 * Changes go through ChangeAmount, which saves them, while the events tell listeners what
 * happened.
 */
#pragma once

#include <string>

#include "engine/core/event.h"

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::drumfire {

// Lets a user of the count read and raise it without knowing how it is stored or which record
// follows it.
class ICount {
public:
    virtual ~ICount() = default;
    virtual float Value() const = 0;
    virtual float MaxValue() const = 0;
    virtual void Increase(float value, bool triggerEvent) = 0;
};

/// The level counter: a number from 1 to the boss's level, kept as a preference, that also counts the wins in the
/// progress record.
class ValueHandler : public engine::Tracked, public ICount {
public:
    // Carries the new value, then the amount added.
    engine::Event<float, float> ValueIncreased;
    engine::Event<float> ValueDecreased;
    // The constructor already raises this through LoadAmount, before anyone can subscribe, so read
    // the first value with Value().
    engine::Event<float> ValueLoaded;
    engine::Event<> ValueChanged;

    ValueHandler(shell::SessionProgressService& sessionProgressService, float minValue, float maxValue,
                 std::string saveName);

    float Value() const override { return _value; }
    float MaxValue() const override { return _maxValue; }

    // Replaces the value in memory with the stored one, or with the minimum if there is none, and
    // returns it.
    float LoadAmount();
    void Increase(float value, bool triggerEvent) override;
    void ChangeAmount(float amount);
    void OnLevelChanged();
    bool TryDecrease(float amount);
    bool IsEnough(float amount) const { return amount <= _value; }
    void Decrease(float amount);
    void DeleteSave() const;
    void Save() const;

private:
    float _value = 0;
    float _maxValue = 0;
    float _minValue = 0;
    std::string _saveName;
    // Not owned: the service must outlive this counter.
    shell::SessionProgressService* _sessionProgressService;
};

}  // namespace tarvelo::drumfire
