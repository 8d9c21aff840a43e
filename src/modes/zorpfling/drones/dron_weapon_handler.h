#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::shell {
class IInput;
}

namespace tarvelo::zorpfling {

class IDronWeapon;
class IZorpRagdollMovement;

/// Hands the player's taps to a drone's weapon, from its launch until the weapon says it is spent.
class DronWeaponHandler : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);

    void Construct(engine::Ref<shell::IInput> input, IZorpRagdollMovement& movement);
    void OnLaunched();
    void Dispose();

private:
    void OnClicked();
    void OnDone();

    engine::Ref<IDronWeapon> _weaponComponennt;
    engine::Ref<shell::IInput> _input;  // while taps reach the weapon
};

}  // namespace tarvelo::zorpfling
