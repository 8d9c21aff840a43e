#pragma once

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::engine {
class CanvasGroup;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class PopupMenu;
class UnlockableWeaponView;

/// The canvas that stands in the world: the pedestal's pop-up, and the boards and notices of the base.
class WUIPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::GameMode gameMode) { _gameMode = gameMode; }

    engine::Ref<grimhold::PopupMenu> PopupMenu() const { return _popupMenu; }
    engine::Ref<grimhold::UnlockableWeaponView> UnlockableWeaponView() const { return _weaponView; }
    /// The tutorial's arrow over things in the world.
    engine::Ref<engine::CanvasGroup> WorldArrow() const { return _worldArrow; }

private:
    engine::Ref<grimhold::PopupMenu> _popupMenu;
    engine::Ref<grimhold::UnlockableWeaponView> _weaponView;
    engine::Ref<engine::CanvasGroup> _worldArrow;
    shell::GameMode _gameMode = shell::GameMode::Default;
};

/// Switches a screen image off while the finger is over something of the world's interface, so that the image's
/// control leaves that touch to the world.
class WorldUiDetector : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFixedUpdate() override;

    engine::Ref<engine::Image> _image;
    float _raycastDistance = 10;
    engine::LayerMask _layer;
    engine::Vec2 _direction{0, 1};
    engine::Vec2 _worldMousePosition;
};

}  // namespace tarvelo::grimhold
