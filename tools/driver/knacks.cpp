/*
 * Makes one skilled move for the scene in play, chosen by the scene's name. Each move looks up the
 * mode's objects afresh and returns false before any finger goes down if they are missing or not
 * ready. It then works in world positions, turned into pixels for each touch because the view may
 * change between frames. Since every touch runs frames, targets can die or vanish in the middle of
 * a move, so the longer moves look again as they go. Every wobble comes from the given random
 * source.
 */
#include "driver/knacks.h"

#include <exception>
#include <vector>

#include "driver/aims.h"
#include "driver/driver.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/display.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/enemies/enemy_tank.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/tanks/tank.h"
#include "modes/pellix/enemies/enemy.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/character.h"
#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/levels/enemy_spawner.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/player/player_presenter.h"
#include "modes/velkin/levels/level.h"
#include "modes/velkin/levels/level_state.h"
#include "modes/velkin/levels/level_states_presenter.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "shell/boot/composite_master.h"

namespace tarvelo::driver {

using namespace engine;

namespace {

// The ricochet's finger: how far from the shoulders it aims, and how far it draws a knife's path in a frame.
constexpr float FingerDistance = 2.5F;
constexpr float FingerStep = 0.5F;

bool ShootTheEnemyTank(Driver& player, RandomSource& random) {
    const Ref<drumfire::Game> duel = Objects().Find<drumfire::Game>();
    const Ref<drumfire::PlayerTank> tank = Objects().Find<drumfire::PlayerTank>();
    const Ref<drumfire::EnemyTank> enemy = Objects().Find<drumfire::EnemyTank>();
    // Both the duel and the tank must agree that it is the player's turn, and both controls must
    // be in view, before anything is dragged.
    if (!duel || !tank || !enemy || duel->State() != drumfire::GameState::PlayerTurn || !tank->Tank().IsItsTurn() ||
        !player.IsShown("FireButton") || !player.IsShown("AimStick")) {
        return false;
    }
    // Shifts the target by up to 1.5 to either side and up to 0.8 upwards, never downwards, so
    // some shots miss.
    const Vec2 wobble{random.Range(-1.5F, 1.5F), random.Range(0, 0.8F)};
    // Coarser than a careful finger: a hasty player's first guess.
    const Vec2 aim = TankAimFor(*tank, enemy->Object().Position() + wobble, {.Degrees = 4, .Reach = 0.2F});
    if (!DragTankAim(player, *tank, aim)) return false;
    // The drag has run frames, and the button may have gone since the check above. The move counts
    // as made either way.
    if (player.IsShown("FireButton")) player.Tap("FireButton");
    return true;
}

bool HoldOnTheNearestWalker(Driver& player, RandomSource& random) {
    const Ref<tolvern::PlayerPresenter> figure = Objects().Find<tolvern::PlayerPresenter>();
    const Ref<tolvern::LevelsHandler> levels = Objects().Find<tolvern::LevelsHandler>();
    if (!figure || !levels || figure->IsDead() || !figure->Weapon().HasAmmo()) return false;
    // Nearest means the lowest X among the living, not the shortest distance. Null when none is
    // alive.
    const auto nearest = [&levels] {
        Ref<tolvern::BaseEnemyPresenter> found;
        for (const auto& enemy : levels->Spawn().Enemies()) {
            if (!enemy->IsDead() && (!found || enemy->Object().Position().X < found->Object().Position().X)) {
                found = enemy;
            }
        }
        return found;
    };
    // The enemy must have a collider: its centre is what the finger points at, not the object's
    // own position.
    const auto aimPoint = [](const tolvern::BaseEnemyPresenter& enemy) {
        return enemy.Object().GetComponent<Collider>()->Bounds().Centre();
    };
    Ref<tolvern::BaseEnemyPresenter> target = nearest();
    if (!target) return false;
    player.Down(player.ToScreen(aimPoint(*target)));
    // Until the gun is empty, or the hand tires.
    for (int frames = random.Integer(60, 600); frames > 0; --frames) {
        // Chosen again every frame, so when a target dies the finger slides on to the next one
        // without lifting.
        target = nearest();
        // Leaves the loop rather than the function, so that the finger is still lifted below.
        if (!target || figure->IsDead() || !figure->Weapon().HasAmmo()) break;
        player.Move(player.ToScreen(aimPoint(*target)));
    }
    player.Up();
    // A lifted finger reloads: it waits for a full gun, unless one comes close.
    for (int frames = 0; frames < 180 && !figure->IsDead() && !figure->Weapon().HasMaxAmmo(); ++frames) {
        target = nearest();
        // Stops waiting when an enemy is less than 6 units to the right of the figure, or to the
        // left of it: with the figure at -5, at any X under 1.
        if (target && target->Object().Position().X < figure->Object().Position().X + 6) break;
        player.RunFrames(1);
    }
    return true;
}

bool SlingADrone(Driver& player, RandomSource& random) {
    const Ref<zorpfling::SlingShotPresenter> sling = Objects().Find<zorpfling::SlingShotPresenter>();
    if (!sling || !sling->SlingShotContainer().IsReady() || !sling->Point()) return false;
    const Vec2 start = sling->Point()->Position();
    // Pulls down and to the left. At 30 degrees and a length of 1, the offset is about (-0.87,
    // -0.5).
    const Vec2 back = -Vec2::FromAngle(random.Range(15, 60)) * random.Range(0.7F, 1.3F);
    player.Down(player.ToScreen(start));
    // Six equal moves from the same start, the last of them at the full offset.
    for (int step = 1; step <= 6; ++step) player.Move(player.ToScreen(start + back * (static_cast<float>(step) / 6)));
    player.Up();
    return true;
}

/// Aims from the shoulders for a while, wavering a little, and lets go.
void AimAndLetGo(Driver& player, RandomSource& random, Vec2 shoulders, float angle, int frames) {
    // The shoulders stay where they were when the aim began, even if the figure moves meanwhile.
    player.Down(player.ToScreen(shoulders + Vec2::FromAngle(angle) * FingerDistance));
    for (; frames > 0; --frames) {
        // The changes add up: over 20 frames the aim may drift by as much as 40 degrees, though it
        // mostly stays far closer.
        angle += random.Range(-2, 2);
        player.Move(player.ToScreen(shoulders + Vec2::FromAngle(angle) * FingerDistance));
    }
    player.Up();
}

/// The gravity gun: pulls something loose towards the player, then throws it at an enemy, high or low.
bool PullAndThrow(Driver& player, RandomSource& random, Vec2 shoulders) {
    std::vector<Vec2> loose;
    for (const Ref<RigidBody>& body : Objects().FindAll<RigidBody>()) {
        // Bodies that belong to an enemy are left out, since they are targets rather than things
        // to throw.
        if (body->Type() == BodyType::Dynamic && !body->Object().GetComponentInParent<pellix::Enemy>()) {
            loose.push_back(body->Object().Position());
        }
    }
    std::vector<Vec2> enemies;
    for (const Ref<pellix::Enemy>& enemy : Objects().FindAll<pellix::Enemy>()) {
        if (!enemy->IsDead()) enemies.push_back(enemy->Object().Position() + Vec2{0, 1});
    }
    // Both are needed before the first touch, as a pull with nobody to throw at would be half a
    // move.
    if (loose.empty() || enemies.empty()) return false;
    // Aims at positions noted before the pull. An enemy that moves during it is thrown at where it
    // stood.
    const auto towards = [&shoulders](Vec2 point) { return (point - shoulders).Angle(); };
    AimAndLetGo(player, random, shoulders, towards(random.Pick(loose)) + random.Range(-4, 4), random.Integer(10, 40));
    player.Wait(random.Range(0.2F, 0.8F));
    // The spread leans upwards, from 5 degrees below the enemy to 30 above, so that some throws go
    // over an obstacle in an arc.
    AimAndLetGo(player, random, shoulders, towards(random.Pick(enemies)) + random.Range(-5, 30), random.Integer(5, 20));
    return true;
}

/// Aims from the shoulders and lets go; or, with the knife, draws its way over whatever stands between.
bool AimTheRicochet(Driver& player, RandomSource& random) {
    const Ref<pellix::LevelService> level = Objects().Find<pellix::LevelService>();
    // Outside play, such as after a level has ended, there is nobody to aim for.
    if (!level || level->State() != pellix::LevelState::Playing) return false;
    const Vec2 shoulders = level->GetCharacter().Object().Position() + Vec2{0, 2};
    if (shell::CompositeMaster::Instance()->GameMode() == shell::GameMode::ThrowKnifeEvent) {
        std::vector<Vec2> enemies;
        for (const Ref<pellix::Enemy>& enemy : Objects().FindAll<pellix::Enemy>()) {
            if (!enemy->IsDead()) enemies.push_back(enemy->Object().Position() + Vec2{0, 1});
        }
        if (enemies.empty()) return false;
        const Vec2 target = random.Pick(enemies);
        // A bend in the path, 30 to 70 percent of the way along and 1 to 8 units higher. From (0,
        // 2) to a target at (10, 2), a share of 0.5 and a lift of 4 give (5, 6).
        const Vec2 over = Lerp(shoulders, target, random.Range(0.3F, 0.7F)) + Vec2{0, random.Range(1, 8)};
        Vec2 finger = shoulders;
        player.Down(player.ToScreen(finger));
        for (const Vec2 point : {over, target}) {
            // The exact comparison ends because the last step stops on the point itself instead of
            // passing it. A leg 6.4 units long takes 13 moves of 0.5, one frame each.
            while (finger != point) {
                finger = MoveTowards(finger, point, FingerStep);
                player.Move(player.ToScreen(finger));
            }
        }
        player.Up();
        return true;
    }
    if (shell::CompositeMaster::Instance()->GameMode() == shell::GameMode::GravityGun) {
        return PullAndThrow(player, random, shoulders);
    }
    // No enemy is looked for here: the shot goes anywhere from slightly downwards to straight up,
    // and wavers more than AimAndLetGo does.
    float angle = random.Range(-30, 90);
    player.Down(player.ToScreen(shoulders + Vec2::FromAngle(angle) * FingerDistance));
    for (int frames = random.Integer(5, 40); frames > 0; --frames) {
        angle += random.Range(-3, 3);
        player.Move(player.ToScreen(shoulders + Vec2::FromAngle(angle) * FingerDistance));
    }
    player.Up();
    return true;
}

/// While time runs slow, taps as the sight sweeps over an enemy; a hand that is a little late now and then.
bool ShootWhenTheSightIsOnAnEnemy(Driver& player, RandomSource& random) {
    const Ref<velkin::Level> level = Objects().Find<velkin::Level>();
    const Ref<velkin::PlayerCharacterPresenter> runner = Objects().Find<velkin::PlayerCharacterPresenter>();
    if (!level || !runner || !level->StatesPresenter() || !runner->Weapon()) return false;
    if (level->StatesPresenter()->CurrentState() != velkin::LevelState::Shoot) return false;
    // Waits for at most 120 frames, and stops early when the level leaves its shooting state.
    for (int frames = 0; frames < 120; ++frames) {
        if (level->StatesPresenter()->CurrentState() != velkin::LevelState::Shoot) break;
        if (runner->Weapon()->Clip().BulletCount() > 0 && IsAimedAtEnemy(*runner->Weapon())) {
            // The sight keeps moving during these frames, so it may have left the enemy by the
            // time of the tap.
            player.RunFrames(random.Integer(0, 3));
            player.Tap(Vec2{Display().Size().X * 0.7F, Display().Size().Y * 0.4F});
            return true;
        }
        player.RunFrames(1);
    }
    // Counts as a move even without a shot, because watching the sight has already used up the
    // turn.
    return true;
}

}  // namespace

bool TryAKnack(Driver& player, RandomSource& random) {
    const std::string& scene = Scenes().ActiveName();
    try {
        if (scene == "Drumfire") return ShootTheEnemyTank(player, random);
        if (scene == "Tolvern") return HoldOnTheNearestWalker(player, random);
        if (scene == "Zorpfling") return SlingADrone(player, random);
        if (scene == "Pellix") return AimTheRicochet(player, random);
        if (scene == "VelkinMode") return ShootWhenTheSightIsOnAnEnemy(player, random);
    } catch (const std::exception&) {
        // What it aimed at was blown up, or a window came over it, while the hand moved: as for a person, no harm done.
    }
    // Reached by scenes without a move here and after an exception alike. PlayTheMode then makes a
    // plain tap instead.
    return false;
}

}  // namespace tarvelo::driver
