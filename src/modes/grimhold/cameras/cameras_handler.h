/*
 * Declares the handler that picks which virtual camera leads, and gives out the two effects kept
 * beside them. Construct has to run before a switch, since it makes the cameras follow their
 * targets and fills the list that EnableCamera lowers.
 */
#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "modes/grimhold/scene/factory.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::grimhold {

class ICamerasHandler {
public:
    virtual ~ICamerasHandler() = default;
    virtual void EnableBossCamera(engine::GameObject& boss) = 0;
    virtual void EnablePlayerCamera() = 0;
};

/// The player's camera, and the one that keeps a boss in view as well.
class CamerasHandler : public engine::Component, public ICamerasHandler {
public:
    // What counts is that it stays below MaxPrioritet, or a switch would not set the chosen camera
    // apart.
    static constexpr int MinPrioritet = 1;
    static constexpr int MaxPrioritet = 2;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::GameObject& player);

    void EnableBossCamera(engine::GameObject& boss) override;
    void EnablePlayerCamera() override;
    void EnableCamera(engine::VirtualCamera& camera);
    engine::Ref<engine::ParticleSystem> UpgradeFX() const { return _upgradeFX; }
    engine::Ref<engine::ParticleSystem> ConfetyFX() const { return _confetyFX; }

private:
    engine::Ref<engine::VirtualCamera> _playerCamera;
    engine::Ref<engine::VirtualCamera> _bossCamera;
    engine::Ref<engine::CameraTargetGroup> _targetGroup;
    engine::Ref<engine::ParticleSystem> _upgradeFX;
    engine::Ref<engine::ParticleSystem> _confetyFX;
    // A camera left out of this list keeps its old priority when another is enabled.
    std::vector<engine::Ref<engine::VirtualCamera>> _cameras;
};

}  // namespace tarvelo::grimhold
