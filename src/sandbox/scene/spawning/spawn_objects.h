#pragma once

#include <limits>

#include "engine/content/object_pool.h"
#include "sandbox/scene/library/base_data.h"

namespace tarvelo::sandbox {

class GameComponets;
class LibraryGameObjects;
class Pool;
struct CharacterData;

/// Makes library items under the finger, wires them to the scene and registers them in the `Pool`.
class SpawnObjects : public engine::Component {
public:
    static constexpr int MaxUnits() { return UnitsLimit; }

    void Describe(engine::Fields& fields) override;
    void Construct(GameComponets& gameComponets, LibraryGameObjects& library, Pool& pool);

    /// Makes nothing for an unknown id, for an entry without a template, or for a character beyond the limit.
    engine::Ref<engine::GameObject> Create(ChooseType type, std::string_view id);
    engine::Ref<engine::GameObject> CreateRandomCharacter();

    /// Only places a copy under the finger. Unless `spawnPositionOffset` is 0, one that would be too low comes at
    /// that height.
    engine::Ref<engine::GameObject> CreateObject(const engine::Template<>& original, float spawnPositionOffset = 0);

    engine::Ref<engine::GameObject> CreateBlood(const engine::ObjectPool& pool, engine::Vec2 position, float angle = 0);

    /// Plays it, and counts it against the cap on particles.
    engine::Ref<engine::GameObject> CreateParticle(const engine::Template<>& effect, engine::Vec2 position,
                                                   engine::Ref<engine::GameObject> parent = nullptr);

    int UnitsCount() const;

    /// In game time.
    double LastCreateObjectTime() const { return _lastCreateObjectTime; }

private:
    static constexpr int UnitsLimit = 10;

    engine::Config<BaseData> FindData(ChooseType type, std::string_view id) const;

    /// Constructs and registers a new object as its category asks. False if it is not what that category needs.
    bool SetUp(engine::GameObject& object, ChooseType type, const BaseData& data);
    bool SetUpCharacter(engine::GameObject& object, const CharacterData& data);
    bool SetUpWeapon(engine::GameObject& object, ChooseType type, const BaseData& data);
    bool SetUpEnvironment(engine::GameObject& object, const BaseData& data);
    bool SetUpWearable(engine::GameObject& object);
    bool SetUpEntity(engine::GameObject& object, void (Pool::*registerIt)(engine::GameObject&));

    engine::Ref<engine::GameObject> _container;
    float _availibleSpawnHieght = -7;  // a vehicle that is asked for lower than this...
    float _spawnOffset = -7;           // ...comes at this height, clear of the ground

    engine::Ref<GameComponets> _gameComponets;
    engine::Ref<LibraryGameObjects> _libraryGameObjects;
    engine::Ref<Pool> _pool;
    double _lastCreateObjectTime = std::numeric_limits<double>::lowest();
};

}  // namespace tarvelo::sandbox
