/*
 * Holds the scene's main objects and lends them to the parts it wires together. The described
 * fields come from the scene data, while the input root, shaker and composite master used by the
 * accessors are filled in during creation. Those accessors return references without a test, so
 * they may be called only after that.
 */
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "modes/tolvern/scene/factory.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::shell {
class CompositeMaster;
class IInputRoot;
class RatioHandler;
class RayCaster;
}  // namespace tarvelo::shell

namespace tarvelo::tolvern {

class LevelsHandler;
class PlayerPresenter;
class TolvernHUD;

/// Wires the wave-defence scene and starts the level that the save names.
class CompositeRootTolvern : public engine::Component {
public:
    CompositeRootTolvern();
    ~CompositeRootTolvern() override;

    void Describe(engine::Fields& fields) override;

    shell::CompositeMaster& CompositeMaster() const { return *_compositeMaster; }
    engine::Ref<engine::Camera> Camera() const { return _camera; }
    shell::IInputRoot& InputRoot() const { return *_inputRoot; }
    ICameraShaker& CameraShaker() const { return *_cameraShaker; }
    const IFactory& Factory() const { return _factory; }
    engine::Ref<IPlayer> Player() const;
    LevelsHandler& Levels() const { return *_levelsHandler; }

private:
    void OnCreate() override;
    void Construct();
    static void SetPhisycSettings();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<shell::IInputRoot> _inputRootComponent;
    engine::Ref<ICameraShaker> _cameraShakeComponent;
    engine::Ref<TolvernHUD> _tolvernHUD;
    engine::Ref<LevelsHandler> _levelsHandler;
    // Written with its namespace because the Factory() method hides the type's name inside this
    // class.
    tolvern::Factory _factory;
    engine::Ref<PlayerPresenter> _player;
    engine::Ref<shell::RatioHandler> _ratioHandler;

    // Owned here and lent to the input root, so it has to live as long as input is handled.
    std::unique_ptr<shell::RayCaster> _rayCaster;
    engine::Ref<shell::CompositeMaster> _compositeMaster;
    // Same object as _inputRootComponent, but empty until Construct, and this is the one
    // InputRoot() hands out.
    engine::Ref<shell::IInputRoot> _inputRoot;
    engine::Ref<ICameraShaker> _cameraShaker;
};

}  // namespace tarvelo::tolvern
