/*
 * Reads the fields shared by one-hit obstacles and swaps a broken obstacle for its particle
 * effect.
 */
#include "modes/pellix/obstacles/disabling_logic.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace tarvelo::pellix {

using namespace engine;

void DisablingLogic::Describe(Fields& fields) {
    fields.Optional("bulletDurabilityDecrease", _bulletDurabilityDecrease);
    fields.Required("particle", _particle);
}

void DisablingLogic::Shatter() const {
    // Moved out to the grandparent first, since an effect left under the obstacle would be
    // switched off with it.
    _particle->Object().SetParent(Object().Parent()->Parent());
    _particle->Object().SetActive(true);
    Object().SetActive(false);
}

}  // namespace tarvelo::pellix
