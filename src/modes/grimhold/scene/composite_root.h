/*
 * Declares the scene's root component, which owns the live progress record and the factory and
 * keeps references to the parts it connects. Some fields are filled through Describe, others while
 * Construct runs, when the player and base spawners report what they made. The getters for the
 * player, the base and the enemy spawner are empty until then. Save is shared by the saving
 * coroutine and by outside callers.
 */
#pragma once

#include <memory>
#include <vector>

#include "modes/grimhold/scene/factory.h"
#include "shell/progress/grimhold_data.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Camera;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
class GrimholdEventRewardPresenter;
}  // namespace tarvelo::services

namespace tarvelo::shell {
class CompositeMaster;
}

namespace tarvelo::grimhold {

class AlliesSpawnerPresenter;
class BasePresenter;
class BaseSpawnerPresenter;
class CamerasHandler;
class CoinsSpawnerPresenter;
class EnemySpawnerPresenter;
class ExitZoneSpot;
class GameStateHandlerPresenter;
class HUDPresenter;
class InputRoot;
class NatureEnvironmentHandler;
class PlayerPresenter;
class IAllySpawner;
class IEnemySpawner;
class IRopeHandler;
class PlayerSpawnerPresenter;
class Raid;
class RopeHandler;
class Notification;
class UnlockableFloorView;
}  // namespace tarvelo::grimhold

namespace tarvelo::shell {
class ScenePhysics;
}

namespace tarvelo::grimhold {
class WalletPresenter;
class WUIPresenter;

/// Starts the base-defence scene: picks the record of the game mode, wires everything in one order, and writes the
/// record back every two seconds.
class CompositeRoot : public shell::CoroutineHost<> {
public:
    static constexpr float SaveInterval = 2;

    CompositeRoot();
    ~CompositeRoot() override;

    void Describe(engine::Fields& fields) override;

    // The live record, not a copy: a change made through this reference is what the next Save
    // stores.
    shell::GrimholdZData& Data() { return _gameData; }
    // Unset until the player spawner has reported its player during Construct; the base and its
    // enemy spawner below likewise wait for the base spawner.
    engine::Ref<PlayerPresenter> Player() const { return _playerPresenter; }
    engine::Ref<BasePresenter> Base() const { return _basePresenter; }
    engine::Ref<EnemySpawnerPresenter> EnemySpawner() const { return _enemySpawnerPresenter; }
    /// Stores the record through the setter of the game mode's record.
    void Save();

private:
    void OnCreate() override;
    // Expects _compositeMaster to be set already, since InitializeProgress and Save use the member
    // and not this argument.
    void Construct(shell::CompositeMaster& master);
    void InitializeProgress(shell::GameMode gameMode);
    engine::Routine Saving();
    // What the spawners deliver, kept.
    void OnPlayerSpawned(PlayerPresenter& player);
    // Receives interfaces but keeps concrete types, because Construct is called on them later;
    // IRopeHandler, for one, has no such method.
    void OnBaseSpawned(BasePresenter& base, IAllySpawner* allySpawner, IEnemySpawner* enemySpawner,
                       IRopeHandler* ropeHandler);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<CamerasHandler> _camerasHandler;
    engine::Ref<engine::GameObject> _baseContainer;
    engine::Ref<engine::GameObject> _barsContainer;
    engine::Ref<engine::GameObject> _propsContainer;
    engine::Ref<engine::GameObject> _alliesContainer;
    engine::Ref<engine::GameObject> _enemiesContainer;
    engine::Ref<ExitZoneSpot> _exitZoneSpot;
    engine::Ref<Raid> _raid;
    engine::Ref<NatureEnvironmentHandler> _natureEnvironmentHandler;
    engine::Ref<HUDPresenter> _hudPresenter;
    // Not read by Describe, unlike its neighbours: it comes with the base and stays null for a
    // base without recruits.
    engine::Ref<AlliesSpawnerPresenter> _alliesSpawnerPresenter;
    engine::Ref<services::GrimholdEventRewardPresenter> _eventRewardPresenter;
    engine::Ref<WUIPresenter> _wuiPresenter;
    engine::Ref<engine::ParticleSystem> _upgradeFX;
    engine::Ref<WalletPresenter> _walletPresenter;
    engine::Ref<BaseSpawnerPresenter> _baseSpawnerPresenter;
    engine::Ref<CoinsSpawnerPresenter> _coinsSpawnerPresenter;
    engine::Ref<PlayerSpawnerPresenter> _playerSpawnerPresenter;
    engine::Ref<GameStateHandlerPresenter> _gameStateHandlerPresenter;
    engine::Ref<shell::ScenePhysics> _scenePhysics;
    engine::Ref<grimhold::Notification> _notification;
    std::vector<engine::Ref<UnlockableFloorView>> _floorBoards;  // on the world canvas, in floor order
    grimhold::Factory _factory;

    engine::Ref<shell::CompositeMaster> _compositeMaster;
    // Chooses the record in Save, so it has to match the mode the record was loaded for.
    shell::GameMode _gameMode = shell::GameMode::Default;
    services::AdsService* _adsService = nullptr;
    // One record in memory, whichever mode is played. Its address goes to the base, the HUD and
    // the game state handler, so it must stay in place while they use it.
    shell::GrimholdZData _gameData;
    std::unique_ptr<InputRoot> _inputRoot;
    engine::Ref<PlayerPresenter> _playerPresenter;
    engine::Ref<BasePresenter> _basePresenter;
    engine::Ref<EnemySpawnerPresenter> _enemySpawnerPresenter;
    // Null if the base brings no RopeHandler; its Construct is then skipped.
    engine::Ref<RopeHandler> _ropeHandler;
};

}  // namespace tarvelo::grimhold
