#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/drumfire/levels/entity_container.h"
#include "modes/drumfire/levels/rectangle_area.h"

namespace tarvelo::engine {
class Button;
class Camera;
class DigableTerrain;
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CompositeMaster;
class IInputRoot;
class LoadSceneButton;
class RayCaster;
class ScenePhysics;
}  // namespace tarvelo::shell

namespace tarvelo::drumfire {

class CoroutineProvider;
class EnemyTank;
class Game;
class HUD;
class NewJoystick;
class PlayerTank;
class TrajectoryView;
class ValueHandler;

/// The skins of the plain enemy. The same one never comes twice in a row.
class SkinName {
public:
    static std::string GetRandom();
};

/// Places the sheep and the enemy of a level, and chooses the enemy's skin.
class LevelSetup {
public:
    struct Result {
        engine::Ref<PlayerTank> Player;
        engine::Ref<EnemyTank> Enemy;
        bool IsBossLevel = false;
    };

    Result Construct(const RectangleArea& playArea, engine::GameObject& enemySpawnPoint,
                     const std::vector<engine::Ref<engine::GameObject>>& sheepSpawnPoints, const EnemyTank& enemy,
                     EntityContainer& entityContainer) const;
};

/// Plays the same level again, without the loading screen.
class TestRestartButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(Game& game);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<Game> _game;
};

/// Wires the tank duel: a terrain drawn at random, the player's tank against the enemy or, every fifth level, the boss.
class DrumfireCompositeRoot : public engine::Component {
public:
    static constexpr std::string_view SaveName = "DrumfireLevelCount";

    DrumfireCompositeRoot();
    ~DrumfireCompositeRoot() override;

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Build(shell::CompositeMaster& master);
    const EnemyTank& GetEnemyForLevel(shell::CompositeMaster& master) const;

    engine::Ref<Game> _game;
    engine::Ref<CoroutineProvider> _coroutineProvider;
    engine::Ref<shell::ScenePhysics> _physics;  // which layers meet here
    engine::Ref<engine::GameObject> _enemySpawnPoint;
    RectangleArea _playArea;
    std::vector<engine::Ref<engine::GameObject>> _sheepSpawnPoints;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::VirtualCamera> _actionCamera;
    engine::Ref<shell::IInputRoot> _inputRootComponent;
    engine::Ref<NewJoystick> _movementJoystick;
    engine::Ref<NewJoystick> _aimJoystick;
    engine::Ref<engine::Button> _fireButton;
    engine::Ref<TrajectoryView> _trajectoryView;
    engine::Ref<HUD> _hud;
    engine::Ref<shell::LoadSceneButton> _loadSceneButton;
    engine::Ref<shell::LoadSceneButton> _completLevelSceneButton;
    std::vector<engine::Ref<TestRestartButton>> _testRestartButtons;
    EntityContainer _entityContainer;
    engine::Ref<engine::GameObject> _terrainPoint;
    std::vector<engine::Template<engine::DigableTerrain>> _terrainPrefabs;
    int _bossLevelNumber = 5;

    std::unique_ptr<shell::RayCaster> _rayCaster;
    engine::Ref<shell::IInputRoot> _inputRoot;
    std::unique_ptr<ValueHandler> _levelCount;
    engine::Ref<shell::CompositeMaster> _compositeMaster;
    LevelSetup _levelSetup;
};

}  // namespace tarvelo::drumfire
