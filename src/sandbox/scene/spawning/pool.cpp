/*
 * An added object is recorded twice: as an entry in the queue of its kind, oldest first, and by id
 * in a map that Holds reads. Objects leave in two ways: Discard hands them to ObjectPool::Release,
 * while RemoveObject destroys them. Discard leaves the queue alone, so its callers take the entry
 * out themselves to keep both records in line.
 */
#include "sandbox/scene/spawning/pool.h"

#include "engine/content/fields.h"
#include "engine/content/object_pool.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// A weapon that goes must leave its holder's hands first.
void Disarm(const GameObject& object) {
    if (const auto weapon = object.GetComponent<PickableWeapon>()) weapon->LeaveHand();
}

}  // namespace

// The queues refer to these numbers instead of copying them, so values read here reach them
// directly. The environment cap serves three queues and the weapon cap two, each queue counting
// for itself.
void Pool::Describe(Fields& fields) {
    fields.Required("maxWeapons", _maxWeapons);
    fields.Required("maxEnvironment", _maxEnvironment);
    fields.Required("maxVehicle", _maxVehicle);
    fields.Required("maxCharacters", _maxCharacters);
    fields.Required("maxBloodObjects", _maxBloodObjects);
    fields.Required("maxParticles", _maxParticles);
    fields.Required("maxExplosives", _maxExplosives);
}

void Pool::AddItemInPool(GameObject& object, ChooseType type) {
    if (type == ChooseType::Unit) {
        // With a cap of 10, a queue of ten still takes one more, and one of eleven refuses.
        if (_characters.IsOverCap()) return;
        Add(_characters, object);
        OnChangeUnits();
    } else if (type == ChooseType::StaticWeapon) {
        if (!_staticWeapons.IsOverCap()) Add(_staticWeapons, object, type);
    } else {
        Add(_weapons, object, type);
        LogInfo("{}", _weapons.Entries.size());
    }
}

void Pool::Add(Queue& queue, GameObject& object, ChooseType category) {
    if (queue.IsOverCap()) {
        const Entry oldest = queue.Entries.front();
        queue.Entries.pop_front();
        Discard(oldest);
    }
    queue.Entries.push_back({object, object.Id(), category});
    _allObjects[object.Id()] = queue.Type;
}

void Pool::RemoveObject(Ref<GameObject> object, bool removeFromQueue) {
    if (!object) return;
    Disarm(*object);
    Destroy(object);

    const auto record = _allObjects.extract(object->Id());
    // The record is empty for an id that was not registered, and then there is no queue to search.
    if (record && removeFromQueue) RemoveFromQueue(record.mapped(), record.key());
}

Ref<GameObject> Pool::RemoveFromCharacterFromQueue() {
    if (_characters.Entries.empty()) return nullptr;
    // A copy, because RemoveFromQueue erases the entry at the front before the object is returned.
    const Entry oldest = _characters.Entries.front();
    Discard(oldest);
    RemoveFromQueue(ObjectsType::Character, oldest.Id);
    return oldest.Object;
}

// Two queues can share a type, as hand and static weapons do, so the id is looked for in both.
void Pool::RemoveFromQueue(ObjectsType type, std::uint64_t id) {
    // Vehicles and explosives keep their places in line.
    for (Queue* queue : {&_bloodObjects, &_particleObjects, &_environmentObjects, &_destructibleObstacles,
                         &_unsortedObjects, &_characters, &_weapons, &_staticWeapons}) {
        if (queue->Type == type) std::erase_if(queue->Entries, [id](const Entry& entry) { return entry.Id == id; });
    }
    if (type == ObjectsType::Character) OnChangeUnits();
}

void Pool::Discard(const Entry& entry) {
    // The id comes from the entry and not from the object, so the record goes even when the
    // reference is empty.
    _allObjects.erase(entry.Id);
    if (!entry.Object) return;
    Disarm(*entry.Object);
    ObjectPool::Release(entry.Object);
}

void Pool::ClearAll() {
    ClearUnits();
    ClearWeapons();
    ClearEnvironment();
    ClearUnsorted();
    ClearVehicleObjects();
    Clear(_bloodObjects);
    Clear(_particleObjects);
    _allObjects.clear();
}

void Pool::ClearAllFromChoose(ChooseType type) {
    switch (type) {
        case ChooseType::Unit:
            return ClearUnits();
        case ChooseType::Range:
        case ChooseType::Melee:
        case ChooseType::StaticWeapon:
            return ClearWeaponsByType(type);
        case ChooseType::Environment:
            return ClearEnvironment();
        case ChooseType::Vehicles:
            return ClearVehicleObjects();
        case ChooseType::Unsorted:
            return ClearUnsorted();
        case ChooseType::Explosives:
        case ChooseType::Syringes:
        case ChooseType::Wearable:
            return;
    }
}

void Pool::Clear(Queue& queue) {
    // The queue is emptied before the loop, so a call that comes back into the pool cannot disturb
    // the iteration.
    for (const Entry& entry : std::exchange(queue.Entries, {})) Discard(entry);
}

void Pool::ClearActive(Queue& queue) {
    for (const Entry& entry : std::exchange(queue.Entries, {})) {
        _allObjects.erase(entry.Id);
        // False, because the queue has already been emptied above. Unlike in Clear, the object is
        // destroyed and not released.
        if (entry.Object && entry.Object->IsActive()) RemoveObject(entry.Object, false);
    }
}

void Pool::ClearUnits() {
    ClearActive(_characters);
    // Raised once, after the queue has been emptied, and even if there was nobody to remove.
    OnChangeUnits();
}

void Pool::ClearWeapons() {
    ClearActive(_weapons);
    ClearActive(_staticWeapons);
}

void Pool::ClearEnvironment() {
    ClearActive(_environmentObjects);
    ClearActive(_destructibleObstacles);
}

void Pool::ClearWeaponsByType(ChooseType type) {
    for (Queue* queue : {&_weapons, &_staticWeapons}) {
        // Entries of other categories go back in their old order, so the oldest stays first:
        // clearing Melee from Range, Melee, Range leaves the two Range entries.
        for (const Entry& entry : std::exchange(queue->Entries, {})) {
            if (entry.Category == type) {
                Discard(entry);
            } else {
                queue->Entries.push_back(entry);
            }
        }
    }
}

}  // namespace tarvelo::sandbox
