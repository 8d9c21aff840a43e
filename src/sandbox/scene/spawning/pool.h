#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/core/component.h"
#include "sandbox/scene/library/base_data.h"

namespace tarvelo::sandbox {

enum class ObjectsType { Blood, Particle, Environment, Character, Weapon, Vehicle, Unsorted };

/// Keeps the number of things in the scene bounded, with a queue for each kind. A newcomer that finds its queue
/// over the cap pushes the oldest out, so a queue holds cap + 1.
class Pool : public engine::Component {
public:
    /// The number of characters has changed.
    engine::Event<> OnChangeUnits;

    void Describe(engine::Fields& fields) override;

    int CharactersCount() const { return static_cast<int>(_characters.Entries.size()); }
    bool Holds(const engine::GameObject& object) const { return _allObjects.contains(object.Id()); }

    void AddBloodInPool(engine::GameObject& object) { Add(_bloodObjects, object); }
    void AddParticleInPool(engine::GameObject& object) { Add(_particleObjects, object); }
    void AddEnvironmentObjectInPool(engine::GameObject& object) { Add(_environmentObjects, object); }
    void AddDestructibleObstacleInPool(engine::GameObject& object) { Add(_destructibleObstacles, object); }
    void AddUnsortedObjectInPool(engine::GameObject& object) { Add(_unsortedObjects, object); }
    void AddVehicleObjectInPool(engine::GameObject& object) { Add(_vehicleObjects, object); }
    void AddExplosiveObjectInPool(engine::GameObject& object) { Add(_explosiveObjects, object); }

    /// A character, a static weapon or a hand weapon, as `type` says.
    /// The first two push nothing out: over their cap they stay in the scene unregistered.
    void AddItemInPool(engine::GameObject& object, ChooseType type);

    /// Destroys the object, registered or not.
    void RemoveObject(engine::Ref<engine::GameObject> object, bool removeFromQueue);
    void DeleteObject(engine::Ref<engine::GameObject> object) { RemoveObject(object, true); }

    /// Removes the oldest character, which can still be looked at in this frame.
    engine::Ref<engine::GameObject> RemoveFromCharacterFromQueue();

    /// Explosives are spared. In both clearings a character, weapon or prop that is switched off is only forgotten.
    void ClearAll();

    /// Explosives, syringes and wearables have no clearing of their own.
    void ClearAllFromChoose(ChooseType type);

private:
    struct Entry {
        engine::Ref<engine::GameObject> Object;
        std::uint64_t Id;
        ChooseType Category;  // tells weapons apart
    };

    struct Queue {
        ObjectsType Type;
        const int& Cap;
        std::deque<Entry> Entries{};

        bool IsOverCap() const { return std::ssize(Entries) > Cap; }
    };

    void Add(Queue& queue, engine::GameObject& object, ChooseType category = {});
    void RemoveFromQueue(ObjectsType type, std::uint64_t id);
    void Discard(const Entry& entry);
    void Clear(Queue& queue);
    void ClearActive(Queue& queue);
    void ClearUnits();
    void ClearWeapons();
    void ClearEnvironment();
    void ClearUnsorted() { ClearActive(_unsortedObjects); }
    void ClearVehicleObjects() { Clear(_vehicleObjects); }
    void ClearWeaponsByType(ChooseType type);

    int _maxWeapons = 0;
    int _maxEnvironment = 0;
    int _maxVehicle = 0;
    int _maxCharacters = 0;
    int _maxBloodObjects = 0;
    int _maxParticles = 0;
    int _maxExplosives = 0;

    Queue _bloodObjects{ObjectsType::Blood, _maxBloodObjects};
    Queue _particleObjects{ObjectsType::Particle, _maxParticles};
    Queue _environmentObjects{ObjectsType::Environment, _maxEnvironment};
    Queue _destructibleObstacles{ObjectsType::Environment, _maxEnvironment};
    Queue _unsortedObjects{ObjectsType::Unsorted, _maxEnvironment};
    Queue _vehicleObjects{ObjectsType::Vehicle, _maxVehicle};
    Queue _explosiveObjects{ObjectsType::Vehicle, _maxExplosives};
    Queue _characters{ObjectsType::Character, _maxCharacters};
    Queue _weapons{ObjectsType::Weapon, _maxWeapons};
    Queue _staticWeapons{ObjectsType::Weapon, _maxWeapons};
    std::unordered_map<std::uint64_t, ObjectsType> _allObjects;
};

}  // namespace tarvelo::sandbox
