#pragma once

#include <optional>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "sandbox/core/signal_bus.h"

namespace tarvelo::sandbox {

class BaseCharacter;
class BaseVehicleLogic;
class GameComponets;

/// Remembers the furthest checkpoint and the level's vehicle, and brings the player back after a loss.
class ReviveSystem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(GameComponets& gameComponets);
    void Initialize();

    /// The character that a revive will replace, and where its body lies.
    void Init(engine::GameObject& player, engine::Vec2 position);

    bool HaveCheckPoint() const { return _lastCheckPoint.has_value(); }

    /// A moment later. At the checkpoint, or without one where the player fell.
    void Revive();

private:
    void UpdateCheckPoint(const CheckPointSignal& signal);
    void UpdateReviveVehicle(const ReviveVehicleSignal& signal);
    void Respawn();
    void RespawnPlayer(engine::Vec2 position);
    void RespawnVehicle(engine::Vec2 position);

    engine::Template<BaseCharacter> _prefab;

    engine::Ref<BaseVehicleLogic> _lastVehicle;
    engine::Template<BaseVehicleLogic> _vehiclePrefab;

    engine::Ref<GameComponets> _gameComponets;
    std::optional<CheckPointSignal> _lastCheckPoint;
    engine::Ref<engine::GameObject> _player;
    engine::Vec2 _playerPosition;
};

}  // namespace tarvelo::sandbox
