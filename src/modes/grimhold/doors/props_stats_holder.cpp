#include "modes/grimhold/doors/props_stats_holder.h"

#include <algorithm>

namespace tarvelo::grimhold {

PropsStatsHolder::PropsStatsHolder(engine::Nested<shell::DoorUpgradeData> data, const PropsStatsConfig& config,
                                   IPropsDamageHandler& propsDamage)
    : _propsDamage(propsDamage), _data(std::move(data)) {
    if (_data->MaxHealth <= 0) {
        _health = config.Health;
        _data->CurrentHealth = config.Health;
    } else {
        _health = _data->CurrentHealth;
    }
    // The saved maximum only marks the record as filled; the maximum itself always follows the level.
    _maxHealth = config.Health + _healthScalefactor * static_cast<float>(_data->Level);
    // A door saved broken down comes back down, not standing with every plank gone.
    if (_data->MaxHealth > 0 && _health <= 0) {
        _health = 0;
        _isAlive = false;
    }
}

void PropsStatsHolder::TakeDamage(float damage, float /*throwPower*/) {
    if (damage <= 0 || !_isAlive) return;
    _health -= damage;
    _propsDamage.OnDamaged(100 * _health / _maxHealth);
    if (_health <= 0) {
        _health = 0;
        _isAlive = false;
    }
    _data->CurrentHealth = _health;
}

void PropsStatsHolder::IncreaseHealth() {
    _maxHealth += _healthScalefactor;
    _health = _maxHealth;
    _data->MaxHealth = _maxHealth;
}

void PropsStatsHolder::OnRepair(float repairPercent) {
    _isAlive = true;
    _health = std::min(_maxHealth, _health + repairPercent / 100 * _maxHealth);
    _data->CurrentHealth = _health;
}

}  // namespace tarvelo::grimhold
