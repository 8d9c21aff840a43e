/*
 * Declares the scene's root object, which refers to the parts placed in the scene and owns the two
 * helpers made for them, the factory and the ray caster. Most types are only forward-declared to
 * keep their headers out.
 */
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "modes/zorpfling/scene/zorp_factory.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Camera;
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CompositeMaster;
class IInputRoot;
class RayCaster;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

class HUDZorpflingPresenter;
class SlingShotPresenter;
class SoundMaster;
class ZorpLevelHandler;
class ZorpTutorial;

/// Wires the slingshot scene and builds its one level.
class CompositeRootZorpfling : public shell::CoroutineHost<> {
public:
    CompositeRootZorpfling();
    // Defined in the source file, where RayCaster is a complete type, as the unique_ptr needs in
    // order to delete it.
    ~CompositeRootZorpfling() override;

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Construct(shell::CompositeMaster& master);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::VirtualCamera> _virtualCamera;
    engine::Ref<HUDZorpflingPresenter> _hud;
    engine::Ref<SlingShotPresenter> _slingShotPresenter;
    engine::Ref<ZorpLevelHandler> _zorpLevelHandler;
    engine::Ref<shell::IInputRoot> _inputRootComponent;
    engine::Ref<SoundMaster> _soundMaster;
    engine::Ref<ZorpTutorial> _zorpTutorial;
    // Lives here by value; the sling and the level handler are given references to this one.
    ZorpFactory _zorpFactory;

    engine::Ref<shell::CompositeMaster> _compositeMaster;
    // The input root gets a plain pointer to it, so ownership stays here.
    std::unique_ptr<shell::RayCaster> _rayCaster;
    engine::Ref<shell::IInputRoot> _inputRoot;
};

}  // namespace tarvelo::zorpfling
