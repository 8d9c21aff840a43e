/*
 * Keeps the level counter in the preferences and, with each Increase, counts one win in the
 * progress record. The counter and the record's completed count wrap separately, and
 * OnLevelChanged brings both back to their start after the last level.
 */
#include "modes/drumfire/levels/value_handler.h"

#include "engine/storage/preferences.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::drumfire {

using namespace engine;

ValueHandler::ValueHandler(shell::SessionProgressService& sessionProgressService, float minValue, float maxValue,
                           std::string saveName)
    : _value(minValue),
      _maxValue(maxValue),
      _minValue(minValue),
      _saveName(std::move(saveName)),
      _sessionProgressService(&sessionProgressService) {
    LoadAmount();
}

float ValueHandler::LoadAmount() {
    // A value that cannot be read counts as none.
    _value = Preferences().GetFloat(_saveName).value_or(_minValue);
    ValueLoaded(_value);
    return _value;
}

void ValueHandler::ChangeAmount(float amount) {
    _value += amount;
    ValueChanged();
    // The maximum itself is allowed: with a range of 1 to 5, 4 + 1 stays 5, and 5 + 1 becomes 1.
    if (_value > _maxValue) _value = _minValue;
    Save();
}

void ValueHandler::Increase(float value, bool triggerEvent) {
    ChangeAmount(value);
    OnLevelChanged();
    // Listeners get the value after any wrap, and the amount that was asked for.
    if (triggerEvent) ValueIncreased(_value, value);
}

// Counts one win, whatever amount Increase was given. With a maximum of 5, a completed count of 3
// becomes 4, which makes the boss next, and 4 goes back to 0. The looped count rises in both
// cases.
void ValueHandler::OnLevelChanged() {
    shell::TankBattleData data = _sessionProgressService->TankBattleData();
    if (static_cast<float>(data.TankBattleEventLevelCompleted) >= _maxValue - 1) {
        data.TankBattleEventLevelCompleted = 0;
        _value = _minValue;
        Save();
    } else {
        ++data.TankBattleEventLevelCompleted;
    }
    ++data.TankBattleEventLevelCompletedLooped;
    // The changes were made to a local copy, so the record must be set again.
    _sessionProgressService->SetTankBattleData(data);
}

bool ValueHandler::TryDecrease(float amount) {
    if (amount > _value) return false;
    Decrease(amount);
    return true;
}

void ValueHandler::Decrease(float amount) {
    ChangeAmount(-amount);
    ValueDecreased(-amount);
}

// Removes only the stored key: the value in memory stays, and the next Save writes it back.
void ValueHandler::DeleteSave() const { Preferences().DeleteKey(_saveName); }

void ValueHandler::Save() const { Preferences().SetFloat(_saveName, _value); }

}  // namespace tarvelo::drumfire
