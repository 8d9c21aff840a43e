/*
 * Wires the enemies and blocks listed for a level and watches for the death of the last enemy.
 * Enemies get a reference to the level and report back through OnEnemyDied, which tells the HUD.
 */
#include "modes/zorpfling/levels/zorp_level_presenter.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "modes/zorpfling/blocks/zorp_material_presenter.h"
#include "modes/zorpfling/enemies/zorp_enemy_presenter.h"
#include "modes/zorpfling/levels/hud_zorpfling_presenter.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpLevelPresenter::Describe(Fields& fields) {
    fields.Required("zorpEnemies", _zorpEnemies);
    fields.Required("environments", _environments);
    fields.Required("targetTypes", _targetTypes);
}

void ZorpLevelPresenter::Construct(IHUDZorpflingPresenter* hud, const shell::ZorpflingData* data,
                                   ISoundMaster& soundMaster) {
    // Both pointers are checked before anything is stored or wired.
    if (hud == nullptr) throw std::invalid_argument("hud");
    if (data == nullptr) throw std::invalid_argument("data");
    _hud = hud;
    _data = *data;
    for (const auto& enemy : _zorpEnemies) enemy->Construct(*this, &soundMaster);
    for (const auto& block : _environments) block->Construct(&soundMaster);
}

void ZorpLevelPresenter::OnEnemyDied(ZorpEnemyPresenter& enemy) {
    std::erase(_zorpEnemies, Ref<ZorpEnemyPresenter>(&enemy));
    // The flag is set in the same test that reads it, so a later death report on an empty list
    // cannot end the level twice.
    if (_zorpEnemies.empty() && !std::exchange(_gameIsEnd, true)) _hud->OnAllEnemieDead();
}

}  // namespace tarvelo::zorpfling
