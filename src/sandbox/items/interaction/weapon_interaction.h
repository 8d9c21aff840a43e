#pragma once

#include "sandbox/items/interaction/interaction_area.h"
#include "sandbox/items/interaction/interaction_button.h"

namespace tarvelo::sandbox {

class PickableWeapon;

/// The area in which a weapon that lies free can be picked up.
class WeaponInteraction : public InteractionArea {
public:
    void Describe(engine::Fields& fields) override;
    void SetOpen(bool isOpen);

private:
    engine::Ref<engine::Collider> _collider;
};

/// The area in which a standing weapon offers its button.
class StaticWeaponInteraction : public InteractionArea {};

/// A button that stays upright at `showOffset` from `showPoint`, however its item tumbles.
class HoveringButton : public InteractionButton {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::GameObject> _showPoint;
    engine::Vec2 _showOffset;
};

/// Hands the weapon to the character in its area.
class WeaponInteractionButton : public HoveringButton {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnClick() override;

    engine::Ref<PickableWeapon> _pickableWeapon;
    engine::Ref<WeaponInteraction> _weaponInteraction;
};

/// Goes away when it is clicked. The weapon listens to the same click.
class StaticWeaponInterButton : public HoveringButton {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Init() override;
    void OnClick() override { Hide(); }

    bool _startsShown = false;  // the first click then needs no character
};

}  // namespace tarvelo::sandbox
