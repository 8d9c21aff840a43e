#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {
class CompositeMaster;
class ScenePhysics;
}  // namespace tarvelo::shell

namespace tarvelo::velkin {

class CamerasHandler;
class HUDPresenter;
class LevelsPresenter;
class PlayerCharacterPresenter;

/// Wires the gunner scene: one level from the save, its runner, and the HUD.
class VelkinModeCompositeRoot : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnPlayerSpawnedCallback(PlayerCharacterPresenter& player);

private:
    void OnCreate() override;
    void LevelInitialize();
    void HUDInitialize();

    engine::Ref<LevelsPresenter> _levelPresenter;
    engine::Ref<CamerasHandler> _camerasHandler;
    engine::Ref<HUDPresenter> _hudPresenter;
    engine::Ref<shell::ScenePhysics> _physics;
    engine::Ref<shell::CompositeMaster> _compositeMaster;
    engine::Ref<PlayerCharacterPresenter> _characterPresenter;
};

}  // namespace tarvelo::velkin
