/*
 * Holds one typed number and tells subscribers when it is set. Both ChangeValue overloads end in
 * SetValue, so that the event covers them too. No limit is applied, so a caller that spends must
 * check the balance first.
 */
#pragma once

#include <cmath>

#include "engine/core/event.h"
#include "sandbox/scene/progress/param_type.h"

namespace tarvelo::sandbox {

/// One of the player's numbers.
class GameParam : public engine::Tracked {
public:
    engine::Event<> OnValueChange;

    GameParam(ParamType type, float value) : _type(type), _value(value) {}

    ParamType Type() const { return _type; }
    float Value() const { return _value; }

    /// Rounded up.
    int ValueInt() const { return static_cast<int>(std::ceil(_value)); }

    void ChangeValue(int amount) { ChangeValue(static_cast<float>(amount)); }
    void ChangeValue(float amount) { SetValue(_value + amount); }
    void SetValue(float value) {
        _value = value;
        // Raised after the value is stored, so that handlers read the new one.
        OnValueChange();
    }

private:
    ParamType _type;
    float _value;
};

}  // namespace tarvelo::sandbox
