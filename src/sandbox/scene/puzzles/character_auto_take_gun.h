#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseCharacter;
class PickableWeapon;

/// Starts a level with the weapon in the character's hands.
class CharacterAutoTakeGun : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Ref<BaseCharacter> _character;
    engine::Ref<PickableWeapon> _weapon;
};

}  // namespace tarvelo::sandbox
