#pragma once

#include "engine/content/object_pool.h"
#include "sandbox/scene/library/base_data.h"

namespace tarvelo::engine {
class AudioSource;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CoinsService;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class BaseCharacter;
class GameComponets;
class IDragService;
class PickableWeapon;

/// Holds the item that was chosen in the library, and spawns one for each tap on the background.
/// A weapon that is spawned on a character goes into its hands.
class Hand : public engine::Component {
public:
    /// Whoever filled the hand pays for it then.
    engine::Event<> OnSpawnObject;

    void Describe(engine::Fields& fields) override;
    void Construct(GameComponets& gameComponets, IDragService& dragService, shell::CoinsService& coinsService);

    void AddDate(ChooseType type, engine::Config<BaseData> data);
    void RemoveLastDate() { AddDate(ChooseType::Unit, {}); }
    bool HaveData() const { return static_cast<bool>(_currentData); }

private:
    void OnUpdate() override;

    void Spawn();
    engine::Ref<BaseCharacter> CharacterToArm() const;
    engine::Routine Arm(engine::Ref<BaseCharacter> character, engine::Ref<PickableWeapon> weapon);

    engine::ObjectPool _spawnEffect;
    engine::Ref<engine::AudioSource> _spawnSound;

    engine::Config<BaseData> _currentData;
    ChooseType _currentType = ChooseType::Unit;
    engine::Ref<GameComponets> _gameComponets;
    engine::Ref<IDragService> _dragService;
    engine::Ref<shell::CoinsService> _coiinsService;
};

}  // namespace tarvelo::sandbox
