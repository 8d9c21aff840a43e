#pragma once

#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::engine {
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A button whose `visual` pops in and out. While blocked it does neither.
class ScaledButton : public BaseButton {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Show();
    virtual void Hide();
    void Block() { _block = true; }
    void Unlock() { _block = false; }

    /// Hides it at once.
    void DisableVisual();

private:
    engine::Ref<engine::GameObject> _visual;
    engine::Ref<engine::Tween> _tween;
    bool _block = false;
};

class JumpButton : public ScaledButton {};
class DropWeaponButton : public ScaledButton {};
class ExitCharacterButton : public ScaledButton {};
class ExitVehicleButton : public ScaledButton {};

/// Fires a vehicle's weapon.
class FireButton : public ScaledButton {};

/// Held for the titan's flamethrower.
class TitanFireButton : public ScaledButton {};

}  // namespace tarvelo::sandbox
