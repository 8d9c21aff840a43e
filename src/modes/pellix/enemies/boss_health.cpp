/*
 * Keeps a boss's health during a level and shows it on his bar. Construct reads the stored value,
 * each hit lowers the copy held here, and the level's Finished event writes it back.
 */
#include "modes/pellix/enemies/boss_health.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/levels/level_switcher.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

// Returns a reference into the caller's data, so one choice of field serves both reading and
// writing. A boss not tested for above, such as Titan, gets the last field.
float& SlotOf(BossType boss, shell::PellixEventData& data) {
    if (boss == BossType::Quorl) return data.QuorlBossHealth;
    if (boss == BossType::Gravity) return data.GravityBossHealth;
    return data.PlonkoBossHealth;
}

}  // namespace

void HealthBar::Describe(Fields& fields) {
    fields.Required("fill", _fill);
    fields.Required("background", _background);
}

void HealthBar::OnValueChanged(float current, float max) const {
    // At zero the background is hidden; with 2 of 3 left the fill is about 0.67.
    _background->SetActive(current > 0);
    _fill->SetFill(InverseLerp(0, max, current));
}

void BossHealth::Describe(Fields& fields) {
    fields.Optional("maxHealth", _maxHealth);
    fields.Required("bossType", _bossType);
}

void BossHealth::Construct(const HealthBar& bar, const GameComponents& game) {
    _healthBar = bar;
    _sessionProgressService = game.SessionProgressService;
    // Bound to the level that is current now, so Construct has to run after that level is in
    // place.
    game.LevelSwitcher->CurrentLevel().Finished.Subscribe(this, &BossHealth::Save);

    SetHealth();
    _healthBar.OnValueChanged(_currentHealth, _maxHealth);
}

void BossHealth::SetHealth() {
    shell::PellixEventData data = _sessionProgressService->PellixEventData();
    const float stored = SlotOf(_bossType, data);
    _currentHealth = stored == 0 ? _maxHealth : stored;
}

void BossHealth::OnHit() {
    // Stops at zero, which SetHealth reads as a full bar next time.
    _currentHealth = std::max(_currentHealth - 1, 0.0F);
    _healthBar.OnValueChanged(_currentHealth, _maxHealth);
}

void BossHealth::Save() const {
    shell::PellixEventData data = _sessionProgressService->PellixEventData();
    SlotOf(_bossType, data) = _currentHealth;
    _sessionProgressService->SetPellixEventData(data);
}

}  // namespace tarvelo::pellix
