#pragma once

#include <vector>

#include "engine/content/config.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// The parts of the HUD that a preset can switch.
enum class Options {
    MoveJoystick,
    AimJoystick,
    DragAndDrop,
    SandboxWindow,
    ExitCharacterButton,
    ExitVehicleButton,
    DropWeaponButton,
    JumpButton,
    VehicleRotationButtons,
    FireButton,
    TitanFireButton,
    VehicleControllButtons,
};

/// How the HUD changes while the player uses a character, a weapon, a vehicle or a seat.
struct BaseInputConfig {
    std::vector<Options> EnableOptionsList;
    std::vector<Options> DisableOptionsList;

    void Describe(engine::Fields& fields);
};

/// A change of the HUD, and what the camera follows meanwhile, if anything.
class InputPreset {
public:
    explicit InputPreset(engine::Config<BaseInputConfig> config) : _inputConfig(config) {}
    InputPreset(engine::Ref<engine::GameObject> followTarget, engine::Config<BaseInputConfig> config)
        : _inputConfig(config), _followTarget(followTarget), _isFollowing(followTarget) {}

    const BaseInputConfig& InputConfig() const { return *_inputConfig; }
    engine::Ref<engine::GameObject> FollowTarget() const { return _followTarget; }

    /// Stays true after the target is gone.
    bool IsFollowing() const { return _isFollowing; }

private:
    engine::Config<BaseInputConfig> _inputConfig;
    engine::Ref<engine::GameObject> _followTarget;
    bool _isFollowing = false;
};

}  // namespace tarvelo::sandbox
