/*
 * Connects a toilet's body parts, its health and its level: knocks on the parts flow into one
 * shared destructable system, whose death callback reports to the level.
 */
#include "modes/zorpfling/enemies/zorp_enemy_presenter.h"

#include "engine/content/fields.h"
#include "modes/zorpfling/drones/common_ragdoll_part.h"
#include "modes/zorpfling/levels/zorp_level_presenter.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpEnemyPresenter::Describe(Fields& fields) {
    fields.Required("parts", _parts);
    fields.Required("destructableSystem", _destructableSystem);
    fields.Optional("type", _type);
}

void ZorpEnemyPresenter::Construct(IZorpLevelPresenter& level, ISoundMaster* soundMaster) {
    _zorpLevelPresenter = &level;
    // The parts share one system, so a knock on any of them costs the same health. They need no
    // listener of their own.
    for (const auto& part : _parts) part->Construct(&_destructableSystem, {});
    // The level is kept by address and must still exist when the toilet dies.
    _destructableSystem.Construct(*this, soundMaster, {}, [this] { _zorpLevelPresenter->OnEnemyDied(*this); });
}

}  // namespace tarvelo::zorpfling
