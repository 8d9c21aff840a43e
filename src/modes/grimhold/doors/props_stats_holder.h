#pragma once

#include "engine/content/fields.h"
#include "engine/storage/nested.h"
#include "modes/grimhold/player/stats.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::grimhold {

/// A door's own numbers.
struct PropsStatsConfig {
    float Health = 10;

    void Describe(engine::Fields& fields) { fields.Optional("Health", Health); }
};

/// Told the share of health that a door has left after each hit.
class IPropsDamageHandler {
public:
    virtual ~IPropsDamageHandler() = default;
    virtual void OnDamaged(float healthPercent) = 0;
};

class IPropsFix {
public:
    virtual ~IPropsFix() = default;
    virtual void OnRepair(float repairPercent) = 0;
};

/// The health of a door: lost only to hits, won back by repair, raised by upgrades.
class PropsStatsHolder : public IStatsDamage, public IStatsUpgrade, public IStatsValue, public IPropsFix {
public:
    PropsStatsHolder(engine::Nested<shell::DoorUpgradeData> data, const PropsStatsConfig& config,
                     IPropsDamageHandler& propsDamage);

    void TakeDamage(float damage, float throwPower) override;
    void IncreaseHealth() override;
    void IncreaseSpeed() override {}
    void OnRepair(float repairPercent) override;

    float Speed() const override { return 0; }
    float Damage() const override { return 0; }
    float Health() const override { return _health; }
    float MaxHealth() const override { return _maxHealth; }
    bool IsAlive() const override { return _isAlive; }

private:
    IPropsDamageHandler& _propsDamage;
    engine::Nested<shell::DoorUpgradeData> _data;
    float _healthScalefactor = 5;  // health that each upgrade level adds
    float _health = 0;
    float _maxHealth = 0;
    bool _isAlive = true;
};

}  // namespace tarvelo::grimhold
