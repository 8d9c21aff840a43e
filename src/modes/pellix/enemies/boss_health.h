#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::pellix {

struct GameComponents;

enum class BossType { Titan, Quorl, Gravity };

/// The bar over a boss. It goes when nothing is left.
class HealthBar {
public:
    void Describe(engine::Fields& fields);

    void OnValueChanged(float current, float max) const;

private:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::GameObject> _background;
};

/// The health that a boss carries from one level of his event to the next. Only a level that is won takes from it,
/// and a boss who has been killed comes back whole.
class BossHealth : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(const HealthBar& bar, const GameComponents& game);

    float CurrentHealth() const { return _currentHealth; }
    void OnHit();

private:
    /// As stored; a stored 0 is a boss who has been killed, and is whole again.
    void SetHealth();
    void Save() const;

    float _maxHealth = 3;
    BossType _bossType = BossType::Titan;

    HealthBar _healthBar;
    engine::Ref<shell::SessionProgressService> _sessionProgressService;
    float _currentHealth = 0;
};

}  // namespace tarvelo::pellix
