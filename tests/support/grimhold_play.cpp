/*
 * Drives the base-defence scene by taps and a held stick, and reads its state straight from the
 * live objects to decide the next move. A play-through opens the scene from the menu or on a
 * prepared record, then walks, repairs doors and fights. Movement goes through HoldStick and
 * ReleaseStick, which share one flag for whether the finger is down, so the loops that walk and
 * kite can steer anew at each step without lifting it. Waits are bounded by a number of seconds,
 * and the walking and fighting helpers return false when that runs out.
 */
#include "support/grimhold_play.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/content/scene_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// As near the boss as the ground floor's walls let the player come.
constexpr float BossStand = 14.2F;

}  // namespace

// Resting bullets are inactive, so they have to be included or the pool would look empty. All
// start as not flying, so a bullet already out at the first look counts as a shot.
ShotClock::ShotClock(const FireWeaponPresenter& gun)
    : _pool(gun.Object().GetComponentsInChildren<BulletPresenter>(Inactive::Include)),
      _wasFlying(_pool.size(), false) {}

// A shot is the change from inactive to active between two looks. A bullet that goes back and
// comes out again between them is missed, and two that come out in the same look get the same
// moment, a gap of 0.
void ShotClock::Look() {
    for (std::size_t i = 0; i < _pool.size(); ++i) {
        const bool flying = _pool[i]->Object().IsActive();
        if (flying && !_wasFlying[i]) _shots.push_back(Time().Now());
        _wasFlying[i] = flying;
    }
}

double ShotClock::ShortestGap() const {
    // Stays 99 with fewer than two shots, so check Shots() before relying on a long gap. Shots at
    // 1.0, 1.25 and 1.75 give 0.25.
    double gap = 99;
    for (std::size_t i = 1; i < _shots.size(); ++i) gap = std::min(gap, _shots[i] - _shots[i - 1]);
    return gap;
}

void GrimholdPlay::OpenFromMenu(bool taught) {
    player.Open("Menu");
    if (taught) {
        shell::GrimholdZData data;
        data.TutorProgressData->TutorDone = true;
        Master().SessionProgressService().SetGrimholdZData(data);
    }
    player.Tap("BaseDefenceButton");
    EXPECT_TRUE(player.WaitUntil([] { return Scenes().ActiveName() == "Grimhold"; }, 3));
    player.Wait(0.8);
}

void GrimholdPlay::OpenWith(const shell::GrimholdZData& data, shell::GameMode mode) {
    player.Open("Menu");
    shell::SessionProgressService& progress = Master().SessionProgressService();
    // The record goes into the slot of the same mode that the scene is opened with below; modes
    // without a case of their own share the default slot.
    switch (mode) {
        case shell::GameMode::FreeROZov:
            progress.SetEventGrimholdZData(data);
            break;
        case shell::GameMode::BrenkoWars:
            progress.SetBrenkoWarsEventData(data);
            break;
        default:
            progress.SetGrimholdZData(data);
            break;
    }
    player.Open("Grimhold", mode);
    player.Wait(0.8);
}

shell::GrimholdZData GrimholdPlay::RecordAt(int baseNumber, int wave, int currentDay, int allDays, int builtUpTo) {
    shell::GrimholdZData data;
    data.ProgressData->BaseNumber = baseNumber;
    data.ProgressData->WaveNumber = wave;
    data.GameStateData->CurrentDay = currentDay;
    data.GameStateData->AllDays = allDays;
    data.TutorProgressData->TutorDone = true;
    // The ground floor's record is filled from the base; the ones after it say which are bought.
    data.BaseData->FloorDatas.resize(4);
    // Floors count from 1 and the list from 0, so floor 2 is entry 1. With `builtUpTo` 2, floor 2
    // is marked as built and floors 3 and 4 are not.
    for (int floor = 2; floor <= 4; ++floor) {
        shell::FloorData& record = *data.BaseData->FloorDatas[static_cast<std::size_t>(floor - 1)];
        record.FloorType = static_cast<shell::FloorType>(floor);
        record.Builded = floor <= builtUpTo;
    }
    return data;
}

// These accessors search the live scene on each call and dereference what they find, so they can
// be used only while the scene is open.
CompositeRoot& GrimholdPlay::Root() { return *Find<CompositeRoot>(); }
PlayerPresenter& GrimholdPlay::Hero() { return *Root().Player(); }
GameStateHandlerPresenter& GrimholdPlay::Days() { return *Find<GameStateHandlerPresenter>(); }
EnemySpawnerPresenter& GrimholdPlay::Spawner() { return *Root().EnemySpawner(); }
shell::GrimholdZData& GrimholdPlay::Record() { return Root().Data(); }
int GrimholdPlay::Wallet() { return Record().WalletData->Value; }
int GrimholdPlay::PaidIntoFloors() {
    int paid = 0;
    // Part payments count: a floor priced 100 with 40 still to pay adds 60.
    for (const auto& shop : Root().Base()->FloorShops()) paid += shop->TotalPrice() - shop->RemainingPrice();
    return paid;
}

Vec2 GrimholdPlay::HeroPosition() { return Hero().Object().Position(); }

std::vector<Ref<EnemyPresenter>> GrimholdPlay::EnemiesAlive() {
    std::vector<Ref<EnemyPresenter>> alive;
    for (const Ref<EnemyPresenter>& enemy : Objects().FindAll<EnemyPresenter>()) {
        if (enemy->StatsValue().IsAlive()) alive.push_back(enemy);
    }
    return alive;
}

Vec2 GrimholdPlay::StickCentre() { return player.Reach("Joystick"); }

void GrimholdPlay::HoldStick(Vec2 direction) {
    const Vec2 centre = StickCentre();
    // The stick reads full at its rim, 100 pixels out; screen y runs down.
    const Vec2 to = centre + Vec2{direction.X, -direction.Y} * 100;
    // Only the first call puts the finger down, at the centre; later ones just move it, so the
    // stick stays held from one step to the next.
    if (!_isHolding) {
        player.Down(centre, 1);
        _isHolding = true;
    }
    player.Move(to, 1);
}

void GrimholdPlay::ReleaseStick() {
    // Makes a second release harmless, so callers can release on every way out.
    if (!_isHolding) return;
    player.Up(1);
    _isHolding = false;
}

bool GrimholdPlay::WalkTo(float x, double seconds, float tolerance) {
    bool reached = false;
    for (double waited = 0; waited < seconds; waited += 0.05) {
        const float offset = x - HeroPosition().X;
        reached = std::abs(offset) < tolerance;
        if (reached) break;
        // Full push until the last unit, then weaker: 5 away gives 1, 0.4 away gives 0.4. That
        // slows the approach, so the player is less likely to run past the tolerance.
        HoldStick({std::clamp(offset, -1.0F, 1.0F), 0});
        player.Wait(0.05);
    }
    ReleaseStick();
    return reached;
}

bool GrimholdPlay::WalkOut(double seconds) {
    HoldStick({1, 0});
    // The exit hides the stick as it takes the player.
    const bool taken = player.WaitUntil([this] { return player.IsShown("LoadingWindow"); }, seconds);
    ReleaseStick();
    return taken;
}

void GrimholdPlay::RepairGroundDoors(float x) {
    for (const Ref<DoorPresenter>& door : Root().Base()->DoorHandler().DoorPresenters()) {
        // Leaves out doors that are inactive, whole, or higher than 1, which belong to the floors
        // above.
        if (!door->Object().IsActive() || door->Object().Position().Y > 1 || !door->IsBroken()) continue;
        if (!door->RepairZoneTrigger()->IsEnabled()) continue;
        // A failed expectation does not stop the loop, so the remaining doors still get their
        // turn.
        EXPECT_TRUE(WalkTo(door->RepairZoneTrigger()->Object().Position().X, 15, 0.3F));
        EXPECT_TRUE(player.WaitUntil([&] { return !door->IsBroken(); }, 3)) << "mended";
    }
    WalkTo(x, 15);
}

void GrimholdPlay::Fight() {
    // The number of frames measured so far is the index of the next one, so the frames of the tap
    // itself belong to the fight.
    _fightStarted = player.FrameCosts().size();
    player.Tap("FightButton");
}

float GrimholdPlay::WorstFrameOfTheFight() const {
    const std::vector<float>& costs = player.FrameCosts();
    // The start is capped at the list's length, so a list shorter than the remembered start gives
    // an empty range and a result of 0.
    const auto from = costs.begin() + static_cast<std::ptrdiff_t>(std::min(_fightStarted, costs.size()));
    return from == costs.end() ? 0 : *std::max_element(from, costs.end());
}

bool GrimholdPlay::KiteUntilTheWaveEnds(double seconds, const std::function<void()>& eachStep) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        if (eachStep) eachStep();
        // Looked at before the player's health, so a wave that has ended counts as survived even
        // if the player died in the same step.
        if (!Days().IsPredicatedStarted()) {
            ReleaseStick();
            return true;
        }
        if (!Hero().StatsValue().IsAlive()) break;
        const Vec2 hero = HeroPosition();
        // The gaps to the nearest enemy on either side, on this floor.
        float left = 99;
        // 99 stands for nobody on that side.
        float right = 99;
        for (const Ref<EnemyPresenter>& enemy : EnemiesAlive()) {
            const Vec2 at = enemy->Object().Position();
            if (std::abs(at.Y - hero.Y) > 2) continue;
            if (at.X < hero.X) left = std::min(left, hero.X - at.X);
            // An enemy at exactly the player's x counts as on the right, with a gap of 0.
            if (at.X >= hero.X) right = std::min(right, at.X - hero.X);
        }
        float away = 0;
        const Ref<BossPresenter> boss = Spawner().Boss();
        if (EnemiesAlive().empty() && boss && boss->StatsValue().IsAlive() && std::abs(hero.Y) < 1) {
            // Only the boss is left: close on it, to where its throws come down behind the finger.
            const float stand = boss->Object().Position().X > 0 ? BossStand : -BossStand;
            // Within 0.3 of the stand the player stays put, which keeps him from swinging back and
            // forth across it.
            away = std::abs(stand - hero.X) < 0.3F ? 0.0F : (stand > hero.X ? 1.0F : -1.0F);
        } else if (std::min(left, right) < 4) {
            // Toward the wider gap, unless a wall closes it.
            const float roomLeft = std::min(left, hero.X + 14);
            // The room on a side ends at the enemy or at the wall, 14 from the middle, whichever
            // is nearer. At x 12 with one enemy 3 to the left, the room is 3 on the left and 2 on
            // the right, so the player goes left, past the enemy.
            const float roomRight = std::min(right, 14 - hero.X);
            away = roomLeft > roomRight ? -1.0F : 1.0F;
            // Hemmed in on both sides, running gains nothing, so he stands still.
            if (std::max(roomLeft, roomRight) < 1.5F) away = 0;
        }
        if (away == 0) {
            ReleaseStick();
        } else {
            HoldStick({away, 0});
        }
        player.Wait(0.1);
    }
    ReleaseStick();
    return false;
}

bool GrimholdPlay::WaitForTheWaveEnd(double seconds) {
    return player.WaitUntil([] { return !Days().IsPredicatedStarted(); }, seconds);
}

Ref<GameObject> Named(std::string_view name) {
    for (const Ref<GameObject>& object : Objects().All()) {
        if (object->Name() == name) return object;
    }
    throw std::runtime_error("nothing is called " + std::string(name));
}

bool IsOpen(std::string_view row) {
    const Ref<GameObject> object = Named(row);
    // An active row still counts as closed while its scale is growing towards 1.
    return object->IsActive() && object->LocalScale().X > 0.99F;
}

}  // namespace tarvelo::grimhold
