/*
 * Starts the slingshot scene once it is created: it finds the shared services, sets the physics
 * stepping and constructs the parts in order of need. The factory's tables come first, then input
 * and HUD, then the sling, and the level last.
 */
#include "modes/zorpfling/scene/composite_root_zorpfling.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "modes/zorpfling/levels/hud_zorpfling_presenter.h"
#include "modes/zorpfling/levels/zorp_level_handler.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "modes/zorpfling/sound/sound_master.h"
#include "modes/zorpfling/tutorial/zorp_tutorial.h"
#include "shell/boot/composite_master.h"
#include "shell/input/input_root.h"
#include "shell/input/ray_caster.h"

namespace tarvelo::zorpfling {

using namespace engine;

CompositeRootZorpfling::CompositeRootZorpfling() = default;
CompositeRootZorpfling::~CompositeRootZorpfling() = default;

void CompositeRootZorpfling::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("virtualCamera", _virtualCamera);
    fields.Required("hud", _hud);
    fields.Required("slingShotPresenter", _slingShotPresenter);
    fields.Required("zorpLevelHandler", _zorpLevelHandler);
    fields.Required("inputRootComponent", _inputRootComponent);
    fields.Required("soundMaster", _soundMaster);
    fields.Required("zorpTutorial", _zorpTutorial);
    fields.Required("zorpFactory", _zorpFactory);
}

void CompositeRootZorpfling::OnCreate() {
    _compositeMaster = shell::CompositeMaster::InstanceOrBoot();
    Physics().SetStepMode(StepMode::Automatic);
    // Without the shared services nothing is constructed, and the scene's parts stay unwired.
    if (_compositeMaster) Construct(*_compositeMaster);
}

void CompositeRootZorpfling::Construct(shell::CompositeMaster& master) {
    _inputRoot = _inputRootComponent;
    // Made before the input root and the sling, which both receive it.
    _rayCaster = std::make_unique<shell::RayCaster>(_camera);
    // Both tables must be filled before the level handler runs, because creating a level or a
    // drone looks it up there.
    _zorpFactory.SetLevels();
    _zorpFactory.SetRagdolls();
    _zorpTutorial->Construct();
    if (_inputRoot) _inputRoot->Construct(_camera, _virtualCamera, _rayCaster.get());
    _hud->Construct(master, _zorpFactory.MaxLevelsCount());
    // Stays empty when there is no input root, and the sling is given it either way.
    const Ref<shell::IInput> input = _inputRoot ? _inputRoot->Input() : nullptr;
    _slingShotPresenter->Construct(_zorpFactory, *_hud, input, *_rayCaster, _camera, &*_soundMaster);
    // Has to be last: it builds the level and passes it to the sling's container, which creates
    // its drones at once.
    _zorpLevelHandler->Construct(master.SessionProgressService(), *_hud, _zorpFactory,
                                 _slingShotPresenter->SlingShotContainer(), &*_soundMaster);
}

}  // namespace tarvelo::zorpfling
