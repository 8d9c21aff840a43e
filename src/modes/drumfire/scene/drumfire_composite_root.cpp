/*
 * Builds the duel's scene when its root object is created and saves progress when it is destroyed.
 * Build makes the terrain first, then has LevelSetup place the sheep and the enemy, and afterwards
 * connects the player, controls, HUD and input. The progress record decides whether the enemy is
 * the boss. The Game comes last, since it receives the tanks, the HUD and the level counter made
 * before it.
 */
#include "modes/drumfire/scene/drumfire_composite_root.h"

#include <array>

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/terrain/digable_terrain.h"
#include "engine/ui/button.h"
#include "modes/drumfire/aiming/new_joystick.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/enemies/boss_tank.h"
#include "modes/drumfire/game/coroutine_provider.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/hud/hud.h"
#include "modes/drumfire/levels/value_handler.h"
#include "modes/drumfire/sheep/sheep_presenter.h"
#include "modes/drumfire/tanks/tank.h"
#include "modes/drumfire/trajectory/trajectory_view.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/input/input_root.h"
#include "shell/input/ray_caster.h"
#include "shell/progress/save_load_service.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/toolkit/scene_physics.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

constexpr std::array<std::string_view, 5> Skins{"military", "man1", "man2", "man3", "policeman"};
constexpr std::string_view BossSkin = "scientist";
// The starting -1 matches no index, so the first draw is free.
int previousSkin = -1;  // NOLINT: lasts as long as the game runs, so that no skin comes twice in a row

// Copies the prototype's whole object to the position and returns the same component on the copy.
template <class T>
Ref<T> Copy(const T& prototype, Vec2 position) {
    return CopyObject(prototype.Object(), {nullptr, true, position, 0}).template GetComponent<T>();
}

}  // namespace

std::string SkinName::GetRandom() {
    int index = Random().Integer(0, static_cast<int>(Skins.size()));
    // A repeat moves on to the next skin: after 2, another 2 becomes 3, "man3". After 4, another 4
    // becomes 5, which the next line wraps to 0, "military".
    if (index == previousSkin) ++index;
    if (index < 0 || index >= static_cast<int>(Skins.size())) index = 0;
    previousSkin = index;
    return std::string(Skins[index]);
}

LevelSetup::Result LevelSetup::Construct(const RectangleArea& playArea, GameObject& enemySpawnPoint,
                                         const std::vector<Ref<GameObject>>& sheepSpawnPoints, const EnemyTank& enemy,
                                         EntityContainer& entityContainer) const {
    Result result;
    // The player is used where it is found, not copied, unlike the sheep and the enemy. Build
    // dereferences it, so the container must hold one.
    result.Player = entityContainer.GetFirstEntity<PlayerTank>();
    std::string skin = SkinName::GetRandom();
    // The boss is recognized by its actual type, not by the level number. A random skin has been
    // drawn by then, so a boss level also changes which skin counts as the previous one.
    if (dynamic_cast<const BossTank*>(&enemy) != nullptr) {
        result.IsBossLevel = true;
        skin = BossSkin;
    }
    // Without a sheep among the entities, the spawn points are simply left empty.
    if (const Ref<SheepPresenter> sheep = entityContainer.GetFirstEntity<SheepPresenter>()) {
        for (const Ref<GameObject>& point : sheepSpawnPoints) Copy(*sheep, point->Position())->Construct(playArea);
    }
    result.Enemy = Copy(enemy, enemySpawnPoint.Position());
    // The enemy is constructed here, before Build constructs the player, so this call must not
    // count on a player that is ready.
    result.Enemy->Construct(entityContainer, playArea, skin);
    return result;
}

void TestRestartButton::Describe(Fields& fields) { fields.Required("button", _button); }

void TestRestartButton::Construct(Game& game) {
    _game = game;
    _button->Clicked.Subscribe(this, [] { Scenes().Load(Scenes().ActiveIndex()); });
}

// Defined here, where RayCaster and ValueHandler are complete types: the header only declares
// them, and the unique_ptr members need the full types to delete them.
DrumfireCompositeRoot::DrumfireCompositeRoot() = default;
DrumfireCompositeRoot::~DrumfireCompositeRoot() = default;

void DrumfireCompositeRoot::Describe(Fields& fields) {
    fields.Required("game", _game);
    fields.Required("coroutineProvider", _coroutineProvider);
    fields.Optional("physics", _physics);
    fields.Required("enemySpawnPoint", _enemySpawnPoint);
    fields.Required("playArea", _playArea);
    fields.Optional("sheepSpawnPoints", _sheepSpawnPoints);
    fields.Required("camera", _camera);
    fields.Required("actionCamera", _actionCamera);
    fields.Required("inputRootComponent", _inputRootComponent);
    fields.Required("movementJoystick", _movementJoystick);
    fields.Required("aimJoystick", _aimJoystick);
    fields.Required("fireButton", _fireButton);
    fields.Required("trajectoryView", _trajectoryView);
    fields.Required("hud", _hud);
    fields.Required("loadSceneButton", _loadSceneButton);
    fields.Required("completLevelSceneButton", _completLevelSceneButton);
    fields.Optional("testRestartButtons", _testRestartButtons);
    fields.Required("entityContainer", _entityContainer);
    fields.Required("terrainPoint", _terrainPoint);
    fields.Required("terrainPrefabs", _terrainPrefabs);
    fields.Optional("bossLevelNumber", _bossLevelNumber);
}

void DrumfireCompositeRoot::OnCreate() {
    _compositeMaster = shell::CompositeMaster::InstanceOrBoot();
    // Without a master nothing is built, and OnDestroy then has nothing to save.
    if (!_compositeMaster) return;
    Physics().SetStepMode(StepMode::Automatic);
    // Set up before Build, so that it is in place when the terrain and the tanks appear.
    if (_physics) _physics->Initialize();
    Build(*_compositeMaster);
}

void DrumfireCompositeRoot::OnDestroy() {
    if (_compositeMaster) _compositeMaster->SaveLoadService().SaveProgress();
}

// Chooses by the level about to be played: with the boss at 5, a completed count of 4 gives the
// boss, and 0 to 3 give the plain enemy. If no boss is listed, the search below is used for that
// level as well.
const EnemyTank& DrumfireCompositeRoot::GetEnemyForLevel(shell::CompositeMaster& master) const {
    const int completed = master.SessionProgressService().TankBattleData().TankBattleEventLevelCompleted;
    if (_bossLevelNumber == completed + 1) {
        if (const Ref<BossTank> boss = _entityContainer.GetFirstEntity<BossTank>()) return *boss;
    }
    // A BossTank is an EnemyTank too, so the plain enemy must be listed before the boss, or this
    // finds the boss on every level. At least one enemy must be listed, as the result is
    // dereferenced.
    return *_entityContainer.GetFirstEntity<EnemyTank>();
}

void DrumfireCompositeRoot::Build(shell::CompositeMaster& master) {
    _loadSceneButton->Construct(master);
    _completLevelSceneButton->Construct(master);
    // The boss's level is the counter's maximum, so the completed count returns to 0 with the win
    // that follows the boss's level number. A different _bossLevelNumber therefore changes both
    // the choice of enemy and the wrap.
    _levelCount = std::make_unique<ValueHandler>(master.SessionProgressService(), 1,
                                                 static_cast<float>(_bossLevelNumber), std::string(SaveName));
    // The list must hold at least one terrain, because the drawn number is used as an index
    // straight away.
    const Template<DigableTerrain>& terrain =
        _terrainPrefabs[Random().Integer(0, static_cast<int>(_terrainPrefabs.size()))];
    Instantiate(terrain, _terrainPoint->Position());
    for (const auto& button : _testRestartButtons) button->Construct(*_game);
    _coroutineProvider->Construct();

    // GetEnemyForLevel returns the listed entity itself; LevelSetup makes the copy that fights.
    const LevelSetup::Result level = _levelSetup.Construct(_playArea, *_enemySpawnPoint, _sheepSpawnPoints,
                                                           GetEnemyForLevel(master), _entityContainer);
    level.Player->Construct(*_movementJoystick, *_aimJoystick, _playArea);
    const Ref<Tank> playerTank = level.Player->Tank();
    // The lambda holds its own reference and checks it at each click, so an empty one fires
    // nothing.
    _fireButton->Clicked.Subscribe(this, [playerTank] {
        if (playerTank) playerTank->Shoot();
    });
    _trajectoryView->Construct(*playerTank);
    _hud->Construct(*level.Player, *level.Enemy, master.EventRewardHandler(), master.SessionProgressService());
    _rayCaster = std::make_unique<shell::RayCaster>(_camera);
    _inputRoot = _inputRootComponent;
    // The input root gets a plain pointer, while this component owns the ray caster and must
    // outlive its use.
    _inputRoot->Construct(_camera, _actionCamera, _rayCaster.get());
    _game->Construct(*playerTank, level.Enemy->Tank(), *_hud, level.IsBossLevel, *_levelCount);
}

}  // namespace tarvelo::drumfire
