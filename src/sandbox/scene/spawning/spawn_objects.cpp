/*
 * Turns a category and an id into a working object in the scene. Create finds the library entry,
 * places a copy of its template under the pointer, and has SetUp choose the routine that
 * constructs the components and registers the object in the pool. If a component that the category
 * needs is missing, the copy is destroyed and the caller gets null. Blood and particles bypass the
 * library, since their callers bring the pool or template themselves. Construct must come first,
 * because the references it stores are used without a check.
 */
#include "sandbox/scene/spawning/spawn_objects.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/particles/particle_system.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/toilets/plonko_character_presenter.h"
#include "sandbox/items/machines/backpack.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/items/weapons/pickable_weapon.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/pool_hub.h"

namespace tarvelo::sandbox {

using namespace engine;

void SpawnObjects::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Optional("availibleSpawnHieght", _availibleSpawnHieght);
    fields.Optional("spawnOffset", _spawnOffset);
}

void SpawnObjects::Construct(GameComponets& gameComponets, LibraryGameObjects& library, Pool& pool) {
    _gameComponets = gameComponets;
    _libraryGameObjects = library;
    _pool = pool;
}

int SpawnObjects::UnitsCount() const { return _pool->CharactersCount(); }

Ref<GameObject> SpawnObjects::Create(ChooseType type, std::string_view id) {
    // Checked before anything is copied: with nine characters present a tenth is made, and with
    // ten the call returns null.
    if (type == ChooseType::Unit && UnitsCount() >= UnitsLimit) return nullptr;
    const Config<BaseData> data = FindData(type, id);
    if (!data || !data->Template) return nullptr;

    const Ref<GameObject> object = CreateObject(data->Template, type == ChooseType::Vehicles ? _spawnOffset : 0);
    // The set-up routines that can fail do so before they register the object, so destroying the
    // copy is enough and the pool has nothing to undo.
    if (SetUp(*object, type, *data)) return object;
    Destroy(object);
    return nullptr;
}

Ref<GameObject> SpawnObjects::CreateRandomCharacter() {
    const Config<BaseData> data = _libraryGameObjects->GetRandomCharacter();
    // Going back through Create applies the character limit to the random pick as well, so this
    // too can return null.
    return data ? Create(ChooseType::Unit, data->Id) : nullptr;
}

Ref<GameObject> SpawnObjects::CreateObject(const Template<>& original, float spawnPositionOffset) {
    Vec2 position = _gameComponets->CameraConverter->ScreenToWorldPoint(Input().PointerPosition());
    // Only the height changes. With both fields at -7, a vehicle asked for at -9 comes at -7, and
    // one at -3 stays there. An offset of 0 switches this off, so 0 cannot be used as a height.
    if (spawnPositionOffset != 0 && position.Y < _availibleSpawnHieght) position.Y = spawnPositionOffset;
    // DragAndDrop ignores clicks for a moment after this time, so the tap that spawns an object
    // does not also click it.
    _lastCreateObjectTime = Time().Now();
    return Instantiate(original, position, 0, _container);
}

Config<BaseData> SpawnObjects::FindData(ChooseType type, std::string_view id) const {
    const LibraryGameObjects& library = *_libraryGameObjects;
    switch (type) {
        case ChooseType::Unit:
            return library.GetCharacterDataById(id);
        case ChooseType::Range:
        case ChooseType::Melee:
            return library.GetWeaponDataById(id);
        case ChooseType::Environment:
            return library.GetEnvironmentDataById(id);
        case ChooseType::Vehicles:
            return library.GetVehicleDataById(id);
        case ChooseType::Explosives:
            return library.GetExplosiveDataById(id);
        case ChooseType::StaticWeapon:
            return library.GetStaticWeaponDataById(id);
        case ChooseType::Syringes:
            return library.GetSyrengesDataById(id);
        case ChooseType::Wearable:
            return library.GetWearableDataById(id);
        case ChooseType::Unsorted:
            return library.GetUnsortedDataById(id);
    }
    // Reached only by a value outside the enum; Create turns the empty result into null.
    return {};
}

bool SpawnObjects::SetUp(GameObject& object, ChooseType type, const BaseData& data) {
    switch (type) {
        case ChooseType::Unit:
            // The cast is unchecked and relies on FindData having looked a Unit up among the
            // characters.
            return SetUpCharacter(object, static_cast<const CharacterData&>(data));
        case ChooseType::Range:
        case ChooseType::Melee:
        case ChooseType::Syringes:
        case ChooseType::StaticWeapon:
        case ChooseType::Explosives:
            return SetUpWeapon(object, type, data);
        case ChooseType::Environment:
            return SetUpEnvironment(object, data);
        case ChooseType::Vehicles:
            return SetUpEntity(object, &Pool::AddVehicleObjectInPool);
        case ChooseType::Wearable:
            return SetUpWearable(object);
        case ChooseType::Unsorted:
            return SetUpEntity(object, &Pool::AddUnsortedObjectInPool);
    }
    return false;
}

bool SpawnObjects::SetUpCharacter(GameObject& object, const CharacterData& data) {
    const auto character = object.GetComponent<BaseCharacter>();
    if (!character) return false;
    character->Construct(*_gameComponets);
    // The character's type decides which presenter is fetched, and it is used without a check, so
    // the template must carry the matching one.
    if (character->CharacterType() == CharacterType::Puppet) {
        object.GetComponent<CharacterPresenter>()->Construct(*_gameComponets);
    } else {
        object.GetComponent<PlonkoCharacterPresenter>()->Construct(*_gameComponets);
    }
    character->SetData(Config<CharacterData>(data));
    // Registering can raise OnChangeUnits, so it comes last, when the character already has its
    // data.
    _pool->AddItemInPool(object, ChooseType::Unit);
    return true;
}

bool SpawnObjects::SetUpWeapon(GameObject& object, ChooseType type, const BaseData& data) {
    const auto weapon = object.GetComponent<BaseWeapon>();
    if (!weapon) return false;

    weapon->Construct(*_gameComponets);
    // The kind of data decides here, not the category. An entry with pickable data must belong to
    // an object that is a PickableWeapon.
    if (const auto* handling = dynamic_cast<const PickableWeaponData*>(&data)) {
        weapon.As<PickableWeapon>()->SetData(Config<PickableWeaponData>(*handling));
    }
    // Follows Construct and SetData, so that both are done by the time the weapon initialises.
    weapon->Init();

    if (type == ChooseType::Explosives) {
        _pool->AddExplosiveObjectInPool(object);
    } else {
        // The category goes along because syringes, ranged and melee weapons share one queue, and
        // clearing by type tells them apart by it.
        _pool->AddItemInPool(object, type);
    }
    return true;
}

bool SpawnObjects::SetUpEnvironment(GameObject& object, const BaseData& data) {
    // The component may sit on a child. An object without one is still registered and accepted,
    // unlike in the other categories.
    if (const auto prop = object.GetComponentInChildren<EnvironmentObject>()) {
        prop->Construct(*_gameComponets);
        prop->SetData(Config<BaseData>(data));
    }
    _pool->AddEnvironmentObjectInPool(object);
    return true;
}

bool SpawnObjects::SetUpWearable(GameObject& object) {
    const auto backpack = object.GetComponent<Backpack>();
    if (!backpack) return false;
    backpack->Construct(*_gameComponets);

    // It counts against both caps.
    _pool->AddExplosiveObjectInPool(object);
    _pool->AddEnvironmentObjectInPool(object);
    return true;
}

// Vehicles and unsorted items need the same steps and differ only in the queue they join, which
// `registerIt` selects.
bool SpawnObjects::SetUpEntity(GameObject& object, void (Pool::*registerIt)(GameObject&)) {
    const auto entity = object.GetComponent<TarveloEntity>();
    if (!entity) return false;
    entity->Construct(*_gameComponets);
    std::invoke(registerIt, *_pool, object);
    return true;
}

Ref<GameObject> SpawnObjects::CreateBlood(const ObjectPool& pool, Vec2 position, float angle) {
    // The copy is not registered in the Pool here, so this call does not count it against the cap
    // on blood.
    const Ref<GameObject> blood = _gameComponets->PoolHub->Spawn(pool, position, angle);
    blood->SetParent(_container);
    return blood;
}

Ref<GameObject> SpawnObjects::CreateParticle(const Template<>& effect, Vec2 position, Ref<GameObject> parent) {
    const Ref<GameObject> object = Instantiate(effect, position);
    object->SetParent(parent ? parent : _container);
    // An effect that has already started by itself is not started again.
    if (const auto particles = object->GetComponent<ParticleSystem>(); particles && !particles->IsPlaying()) {
        particles->Play();
    }
    _pool->AddParticleInPool(*object);
    return object;
}

}  // namespace tarvelo::sandbox
