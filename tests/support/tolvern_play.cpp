/*
 * Plays the wave-defence scene with one finger. The readers look up the figure, the HUD and the
 * level afresh at each call, so the scene has to be open first. Press and Release keep _isPressed
 * in step with the finger, and Throw and FightFor consult it before they put the finger down.
 * OpenLevel writes the progress before it opens the scene.
 */
#include "support/tolvern_play.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/hud/tolvern_hud.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/player/player_presenter.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "modes/tolvern/weapons/bullet_presenter.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr double PanelSeconds = 6;  // from the last death to the win panel, and then some

const char* ButtonOf(TolvernObjectType type) {
    if (type == TolvernObjectType::Molotov) return "Items/Molotov";
    if (type == TolvernObjectType::FreezeBomb) return "Items/FreezeBomb";
    // Any type not named above ends up at the grenade's button.
    return "Items/Grenade";
}

}  // namespace

PlayerPresenter& TolvernThumb::Figure() { return *engine::Objects().Find<PlayerPresenter>(); }
TolvernHUD& TolvernThumb::Hud() { return *engine::Objects().Find<TolvernHUD>(); }

std::vector<Ref<BaseEnemyPresenter>> TolvernThumb::Enemies() {
    return engine::Objects().Find<LevelsHandler>()->Spawn().Enemies();
}

int TolvernThumb::EnemiesAlive() {
    return static_cast<int>(std::ranges::count_if(Enemies(), [](const auto& enemy) { return !enemy->IsDead(); }));
}

int TolvernThumb::BulletsInFlight() {
    return static_cast<int>(std::ranges::count_if(Objects().FindAll<BulletPresenter>(),
                                                  [](const auto& bullet) { return bullet->Bullet().IsFlying(); }));
}

int TolvernThumb::LoadedIcons() { return Hud().Ammo().LoadedCount(); }
float TolvernThumb::HealthShown() { return Hud().HealthBar().Fill(); }
bool TolvernThumb::IsWon() { return Hud().GameWin(); }

Vec2 TolvernThumb::AimPointOf(const BaseEnemyPresenter& enemy) {
    return enemy.Object().GetComponent<Collider>()->Bounds().Centre();
}

void TolvernThumb::OpenLevel(int index, int wonInAll) {
    _player.Open("Menu");
    shell::TolvernData& data = shell::CompositeMaster::Instance()->SessionProgressService().TolvernData();
    data.TolvernEventLevelCompleted = index;
    // OpenLevel(3) writes 3 to both fields, while OpenLevel(3, 12) writes 3 here above and 12 as
    // the looped count.
    data.TolvernEventLevelCompletedLooped = wonInAll < 0 ? index : wonInAll;
    shell::CompositeMaster::Instance()->SessionProgressService().SetTolvernData(shell::TolvernData(data));
    _player.Open("Tolvern", shell::GameMode::Tolvern);
}

void TolvernThumb::StopTheWaves() { engine::Objects().Find<LevelsHandler>()->CurrentLevel()->StopAllCoroutines(); }

Ref<BaseEnemyPresenter> TolvernThumb::Spawn(TolvernEnemiesType type, Vec2 position) {
    const Ref<CompositeRootTolvern> root = engine::Objects().Find<CompositeRootTolvern>();
    const Ref<BaseEnemyPresenter> enemy = root->Factory().Create(type);
    enemy->Object().SetPosition(position);
    enemy->Object().SetParent(engine::Objects().Find<LevelsHandler>()->CurrentLevel()->Object().Find("Enemies"));
    // Comes last, when the enemy already has its place and its parent.
    enemy->Construct(*root);
    return enemy;
}

void TolvernThumb::Press(Vec2 world) {
    _player.Down(_player.ToScreen(world));
    _isPressed = true;
}

void TolvernThumb::MoveTo(Vec2 world) { _player.Move(_player.ToScreen(world)); }

void TolvernThumb::Release() {
    _player.Up();
    _isPressed = false;
}

void TolvernThumb::Throw(TolvernObjectType type, Vec2 world) {
    // The finger may still be aiming. It is lifted through Release so that _isPressed is false
    // during the drag below, which uses the player directly.
    if (_isPressed) Release();
    _player.Down(_player.Reach(ButtonOf(type)));
    const Vec2 target = _player.ToScreen(world);
    // Ten moves, each a tenth further: step 5 is halfway. The button's place is asked for anew
    // each time, and at step 10 it no longer weighs in.
    for (int step = 1; step <= 10; ++step)
        _player.Move(LerpUnclamped(_player.Reach(ButtonOf(type)), target, step / 10.0F));
    _player.Up();
}

bool TolvernThumb::FightFor(double seconds) {
    // The living enemy furthest to the left, or an empty Ref if all are dead. Of two at the same X
    // the earlier one stays.
    const auto nearest = [] {
        Ref<BaseEnemyPresenter> found;
        for (const auto& enemy : Enemies()) {
            if (!enemy->IsDead() && (!found || enemy->Object().Position().X < found->Object().Position().X)) {
                found = enemy;
            }
        }
        return found;
    };

    // Time is counted in passes of a sixtieth, so 2 seconds allow about 120 of them.
    for (double left = seconds; left > 0 && !IsWon(); left -= 1.0 / 60) {
        if (Figure().IsDead()) return false;
        const Ref<BaseEnemyPresenter> target = nearest();
        const bool canFire = Figure().Weapon().Ammo() > 0;
        // An empty gun lifts the finger, and so does an empty street. The next press has to wait
        // for the branch below.
        if (!target || (!canFire && _isPressed)) {
            if (_isPressed) Release();
            _player.RunFrames(1);
        } else if (!_isPressed) {
            // Waits for a fuller gun, unless an enemy is close.
            const bool isClose = target->Object().Position().X < Figure().Object().Position().X + 6;
            // With the figure at X -5, an enemy at 0.5 is close, since 0.5 < 1, and is shot at
            // with whatever is loaded. One at 4 has to wait until the gun is full.
            if (canFire && (Figure().Weapon().HasMaxAmmo() || isClose)) {
                Press(AimPointOf(*target));
            } else {
                _player.RunFrames(1);
            }
        } else {
            MoveTo(AimPointOf(*target));
        }
    }
    if (_isPressed) Release();
    return IsWon();
}

void TolvernThumb::WaitForThePanel() {
    // The result is dropped, so running out of time is no failure here. A lost game ends the wait
    // as well as a won one.
    std::ignore = _player.WaitUntil([] { return Hud().GameOver().HasGameOver() || Hud().GameWin(); }, PanelSeconds);
    _player.Wait(GameOverHandler::Delay + 0.5);
}

}  // namespace tarvelo::tolvern
