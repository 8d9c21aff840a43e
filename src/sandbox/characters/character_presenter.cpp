/*
 * Gathers the parts of a puppet character from its object tree and constructs them in an order
 * that suits their needs. `Construct` first gives the character its components, then `SetUpBodies`
 * and `SetUpDamage` collect the colliders and part generators that the character's second
 * `Construct` takes. The optional mark, control layer, zombie AI and titan follow, once the
 * character has built its states.
 */
#include "sandbox/characters/character_presenter.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/ai/ai_zombie.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/control/controll_interlayer.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/characters/gore/destruction_part_generator.h"
#include "sandbox/characters/health/destruct_animation_overrider.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/characters/titan/titan_presenter.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterPresenter::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("healthComponent", _healthComponent);
    fields.Required("cameraPoint", _cameraPoint);
    fields.Optional("playableCharacterMark", _playableCharacterMark);
    fields.Optional("controllInterlayer", _controllInterlayer);
    fields.Optional("aIZombie", _aIZombie);
    fields.Optional("titan", _titan);
    fields.Optional("gravityScaleDefault", _gravityScaleDefault);
}

void CharacterPresenter::Construct(sandbox::GameComponets& gameComponets) {
    TarveloEntity::Construct(gameComponets);
    // The base call above is repeated each time, but the wiring is not: a second pass would
    // replace the character's states while they are in use and subscribe to its events again.
    if (std::exchange(_isWired, true)) return;

    // A level constructs its entities in no particular order.
    _character->Construct(gameComponets);

    SetUpBodies();
    SetUpDamage(gameComponets);
    // Both lists have to be filled by now, by the two calls above. The character takes them by
    // value, so `_colliders` is still whole for the AI below and for `Colliders`.
    _character->Construct(gameComponets.CoinsService, _controllInterlayer, _colliders, _destructionPartGenerators,
                          gameComponets.CameraConverter);
    if (_playableCharacterMark) _playableCharacterMark->Construct();
    if (_controllInterlayer) _controllInterlayer->Construct(gameComponets);
    if (_aIZombie) {
        _aIZombie->Construct(gameComponets);
        _aIZombie->Initialize(_colliders);
    }
    if (_titan) _titan->Construct(gameComponets);
}

void CharacterPresenter::SetUpDamage(sandbox::GameComponets& gameComponets) {
    const GameObject& root = Object();
    _physicleMaterialsHandlers = root.GetComponentsInChildren<PhysicleMaterialsHandler>();
    for (const auto& handler : _physicleMaterialsHandlers) handler->Construct(gameComponets);
    _healthComponent->Construct(gameComponets.CoinsService, _cameraPoint, _character);
    _destructionPartGenerators = root.GetComponentsInChildren<DestructionPartGenerator>();
    // Constructed before the list goes to the character, which passes it on to its electro
    // damager.
    for (const auto& generator : _destructionPartGenerators) generator->Construct();
    _destructAnimationOverriders = root.GetComponentsInChildren<DestructAnimationOverrider>();
    for (const auto& overrider : _destructAnimationOverriders) overrider->Construct();
}

void CharacterPresenter::SetUpBodies() {
    // Inactive children count too, so a part that is switched on later is already among the
    // colliders told to ignore each other.
    _colliders = Object().GetComponentsInChildren<Collider>(Inactive::Include);
    _setupOwnCollidersIgnor.SetIgnoreOwnCollisions(_colliders, true);

    std::vector<Ref<GameObject>> parts;
    for (const Ref<CharacterBone>& bone : Object().GetComponentsInChildren<CharacterBone>()) {
        // Overrides whatever scale the body came with; it is 1 unless the content gives another.
        bone->RigidBody2D()->SetGravityScale(_gravityScaleDefault);
        parts.emplace_back(bone->Object());
    }
    // The entity's parts are the objects that carry a bone, and no other children.
    SetAllParts(std::move(parts));
}

}  // namespace tarvelo::sandbox
