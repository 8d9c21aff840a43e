/*
 * Turns a press on the scene into a new object while an item is held. Each update looks for a
 * press outside the UI, walks the colliders under the pointer, and spawns once it meets the
 * background and the price can be met. Spawning raises `OnSpawnObject`, and a weapon dropped on a
 * playable character is handed over by a coroutine one frame later. The services from `Construct`
 * must be in place before an item is added.
 */
#include "sandbox/scene/touch/hand.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/core/draggable.h"
#include "sandbox/core/game_componets.h"
#include "sandbox/items/weapons/pickable_weapon.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "sandbox/scene/spawning/scripted_background.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "sandbox/scene/touch/drag_service.h"
#include "shell/coins/coins_service.h"

namespace tarvelo::sandbox {

using namespace engine;

void Hand::Describe(Fields& fields) {
    fields.Required("spawnEffect", _spawnEffect);
    fields.Required("spawnSound", _spawnSound);
}

void Hand::Construct(GameComponets& gameComponets, IDragService& dragService, shell::CoinsService& coinsService) {
    _gameComponets = gameComponets;
    _dragService = dragService;
    _coiinsService = coinsService;
}

void Hand::AddDate(ChooseType type, Config<BaseData> data) {
    _currentType = type;
    _currentData = data;
    // The next touch of the map makes one, and then it need not wait for its pictures.
    if (data && data->Template) data->Template.Prepare();
}

void Hand::OnUpdate() {
    if (!HaveData() || !Input().WasPointerPressed() || CameraConverter::IsPointerOverUIObject()) return;

    for (const Ref<Collider>& hit : _dragService->GetRaycastObjects(Input().PointerPosition())) {
        // The hits come nearest first, so a blocker on the object or its parents ends the tap for
        // whatever lies behind it.
        if (hit->Object().GetComponentInParent<ISpawnBlocker>()) return;
        if (Touched<ScriptedBackground>(*hit) && _coiinsService->CanBuy(_currentData->Price)) Spawn();
    }
}

void Hand::Spawn() {
    const Ref<GameObject> object = _gameComponets->SpawnObjects->Create(_currentType, _currentData->Id);
    // When nothing was created there is no effect, no sound and no event, so nobody is asked to
    // pay.
    if (!object) return;

    _gameComponets->PoolHub->Spawn(_spawnEffect, object->Position());
    _spawnSound->Play();
    OnSpawnObject();

    const auto weapon = object->GetComponent<PickableWeapon>();
    if (!weapon || !weapon->CanPickUp()) return;
    if (const Ref<BaseCharacter> character = CharacterToArm()) StartCoroutine(Arm(character, weapon));
}

Ref<BaseCharacter> Hand::CharacterToArm() const {
    for (const Ref<Collider>& hit : _dragService->GetRaycastObjects(Input().PointerPosition())) {
        const auto mark = Touched<PlayableCharacterMark>(*hit);
        // A character that may not pick up weapons is passed over, and the search goes on to those
        // behind it.
        if (mark && mark->CanPickUpWeapon) return mark->Character();
    }
    return nullptr;
}

Routine Hand::Arm(Ref<BaseCharacter> character, Ref<PickableWeapon> weapon) {
    // For the frame in between it lies inside the character, and must not strike it.
    weapon->DisableCollisionWithOwner(character->Colliders());
    co_await NextFrame();
    // Either one may have gone during the wait.
    if (!character || !weapon) co_return;

    // Comes before the check below, so collisions are restored even if the weapon can no longer be
    // picked up.
    weapon->EnableCollisionWithOwner(character->Colliders());
    if (weapon->CanPickUp() && weapon->Object().IsActive()) character->PickUpWeapon(*weapon);
}

}  // namespace tarvelo::sandbox
