#pragma once

#include <memory>

#include "engine/core/component.h"

namespace tarvelo::drumfire {

class CameraMovement;
class EnumeratorSequance;
class SequanceBuilder;
class HUD;
class ICount;
class Tank;

enum class GameState { PlayerTurn, EnemyTurn, PlayerWin, EnemyWin };

/// The referee of a duel: it hands the turn over each time a shell has burst, points the camera, sees who has won,
/// counts a win and opens the end screen once the loser's death is over.
class Game : public engine::Component {
public:
    static constexpr float Delay = 3;  // seconds between the loser's death and the end screen
    static constexpr float IntroWait = 0.5F;

    engine::Event<> OnLose;
    engine::Event<> OnWin;

    Game();
    ~Game() override;

    void Describe(engine::Fields& fields) override;

    void Construct(Tank& playerTank, Tank& enemyTank, HUD& hud, bool isBossLevel, ICount& levelCount);
    GameState State() const { return _state; }

private:
    void OnPlayerTurnEnd();
    void OnEnemyTurnEnd();
    void OnPlayerShoot();
    void OnEnemyShoot();
    bool EndsGame();
    void OnPlayerWin(Tank& looseTank, bool wait);
    void OnEnemyWin(Tank& looseTank, bool wait);
    void OnGameEnd(GameState state, Tank& looseTank, bool wait);
    void FollowShell(Tank& shooter);
    engine::Routine Delaying(engine::Ref<Tank> looseTank, bool isPlayerWin);

    engine::Ref<CameraMovement> _cameraMovement;
    GameState _state = GameState::PlayerTurn;
    engine::Ref<Tank> _playerTank;
    engine::Ref<Tank> _enemyTank;
    engine::Ref<HUD> _hud;
    std::unique_ptr<SequanceBuilder> _sequanceBuilder;
    std::unique_ptr<EnumeratorSequance> _enumeratorSequance;
    bool _isBossLevel = false;
    ICount* _levelCount = nullptr;
    bool _isConstructed = false;
};

}  // namespace tarvelo::drumfire
