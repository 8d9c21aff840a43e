#pragma once

#include <vector>

#include "sandbox/core/state.h"

namespace tarvelo::engine {
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class WeaponInteraction;

/// The weapon lies free and can be picked up. Without a pick-up area, the state does nothing.
class WeaponDropState : public State {
public:
    WeaponDropState() = default;
    WeaponDropState(engine::Ref<WeaponInteraction> weaponInteraction,
                    std::vector<engine::Ref<engine::GameObject>> changeLayerToDamage)
        : _weaponInteraction(weaponInteraction), _changeLayerToDamage(std::move(changeLayerToDamage)) {}

    void Enter() override { SetLoose(true); }
    void Exit() override { SetLoose(false); }

private:
    void SetLoose(bool isLoose) const;

    engine::Ref<WeaponInteraction> _weaponInteraction;
    std::vector<engine::Ref<engine::GameObject>> _changeLayerToDamage;
};

/// The weapon is in someone's hands, which do all the work.
class WeaponPickUpState : public State {};

}  // namespace tarvelo::sandbox
