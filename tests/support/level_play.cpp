/*
 * Plays sandbox levels by finger, from the level cards to the win window. Positions are converted
 * between the world and the level's own units by GroundY, so that the ground line is at 0. Walking
 * and climbing both go through Steer, which holds the stick until a condition is met and throws if
 * it takes too long. RideTo does the same with a pedal. The level may end at any moment, so these
 * moves return early once a win or lose window is there.
 */
#include "support/level_play.h"

#include "engine/content/scene_manager.h"
#include "engine/ui/button.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/collectables/collectable_element_ui.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/progress/data_loader.h"
#include "sandbox/scene/windows/lose_window.h"
#include "sandbox/scene/windows/win_window.h"
#include "support/ads.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;

namespace {

constexpr float ChestHeight = 1.7F;
constexpr float StickReach = 90;  // pixels
// In seconds: how long Steer and RideTo hold on before they throw.
constexpr double LongestStretch = 40;
constexpr float FiringRange = 9;
constexpr int LevelsPerType = 100;

// Changes the saved data directly. A level without a record gets a new one, and marking it twice
// leaves a single record.
void MarkCompleted(int id) {
    DataLoader save;
    auto& levels = *save.Snapshot().LevelDataList.Levels;
    const auto record = std::ranges::find(levels, id, &LevelData::ID);
    (record != levels.end() ? *record : levels.emplace_back(id)).IsCompleted = true;
    save.Save();
}

std::optional<Vec2> NearestEnemyBefore(float x) {
    std::optional<Vec2> nearest;
    for (const Ref<Character>& character : Objects().FindAll<Character>()) {
        if (character->UnderPlayerControll() || character->IsDead()) continue;
        const Vec2 chest = character->CameraFollowPoint()->Position();
        // The bound shrinks to each enemy found, so the leftmost one wins: with x 30 and enemies
        // at 12 and 20, the result is 12.
        if (chest.X < (nearest ? nearest->X : x)) nearest = chest;
    }
    return nearest;
}

}  // namespace

void LevelPlay::OpenChapterOf(int id) {
    constexpr std::array Tabs{"MissionsTab", "BikeTab", "PuzzlesTab"};
    if (LevelId() != 0) TapAndReload("Left/Levels");
    if (!player.IsShown("Chapters")) player.Tap("MissionMode");
    // The hundreds of the id choose the tab: 205 / 100 - 1 is 1, the bike tab. An id below 100 or
    // from 400 up makes `at` throw.
    player.Tap(Tabs.at(id / LevelsPerType - 1));
}

void LevelPlay::OpenLevel(int id) {
    // The first level of a type has none before it: 101 marks nothing, 102 marks 101. The save is
    // written before the sandbox opens.
    if (id % LevelsPerType > 1) MarkCompleted(id - 1);
    OpenSandbox();
    OpenChapterOf(id);
    player.Tap(fmt::format("Card{}", id));
    player.Wait(1.1);
}

void LevelPlay::TapAndReload(std::string_view button) {
    player.Tap(button);
    // Gives an ad two frames to show up before the check.
    player.RunFrames(2);
    if (IsAdShown()) CloseAd(player);
    player.Wait(1.2);
}

int LevelPlay::LevelId() { return Find<LocationLoader>()->CurrentLevel()->ID; }

bool LevelPlay::AwaitWin(double maxSeconds) {
    if (!player.WaitUntil([] { return static_cast<bool>(Find<WinWindow>()); }, maxSeconds)) return false;
    player.Wait(3);
    return true;
}

void LevelPlay::ContinueAfterWin() {
    TapAndReload("Continue");
    if (Find<WinWindow>()) TapAndReload("Continue");
}

int LevelPlay::FilledSlots() {
    const auto slots = Find<WinWindow>()->Object().GetComponentsInChildren<CollectableElementUI>();
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot->Filled(); }));
}

Ref<Character> LevelPlay::Hero() {
    for (const Ref<Character>& character : Objects().FindAll<Character>()) {
        if (character->UnderPlayerControll()) return character;
    }
    return nullptr;
}

// Worked out from the chest, not measured at the feet: a chest 1.7 above GroundY gives a y of 0. A
// crouch or a fall therefore lowers the result. There must be a hero.
Vec2 LevelPlay::Feet() { return Hero()->CameraFollowPoint()->Position() - Vec2{0, GroundY + ChestHeight}; }

void LevelPlay::TapHero() {
    player.Tap(player.ToScreen(Part("Hero/Ragdoll/Head")->Position()));
    player.Wait(0.5);
}

Ref<GameObject> LevelPlay::Part(const std::string& path) {
    return Find<LocationLoader>()->CurrentLocation()->Find(path);
}

bool LevelPlay::IsOver() const { return Find<WinWindow>() || Find<LoseWindow>(); }

void LevelPlay::Steer(Vec2 direction, const std::function<bool()>& isThere) {
    if (IsOver()) return;
    const Vec2 stick = player.Reach("MoveJoystick");
    player.Down(stick);
    // Screen y runs down, so the vertical part is turned over.
    player.Move(stick + direction * Vec2{StickReach, -StickReach});
    const bool hasArrived = player.WaitUntil([&] { return IsOver() || isThere(); }, LongestStretch);
    // The finger is lifted before the throw, so a stuck walk does not leave the stick held.
    player.Up();
    if (!hasArrived) throw std::runtime_error(fmt::format("stuck at {}, {}", Feet().X, Feet().Y));
}

void LevelPlay::WalkTo(float x, std::vector<float> jumps) {
    if (IsOver()) return;
    const float side = Sign(x - Feet().X);
    // Multiplying by the side makes one test serve both ways: going left to 4, x 3.9 gives -0.1 *
    // -1, which is past it.
    const auto hasPassed = [side](float place) { return (Feet().X - place) * side >= 0; };
    Steer({side, 0}, [&] {
        // Only the front of the list is looked at, so the jumps must be in the order in which they
        // are passed.
        if (!jumps.empty() && hasPassed(jumps.front())) {
            jumps.erase(jumps.begin());
            // A second finger, as the first one is holding the stick.
            player.Down(player.Reach("Controls/Jump"), 1);
            player.Up(1);
        }
        return IsOver() || hasPassed(x);
    });
}

void LevelPlay::ClimbTo(float y) {
    if (IsOver()) return;
    const float side = Sign(y - Feet().Y);
    Steer({0, side}, [=] { return (Feet().Y - y) * side >= 0; });
}

Ref<BaseVehicleLogic> LevelPlay::Bike() {
    for (const Ref<BaseVehicleLogic>& vehicle : Objects().FindAll<BaseVehicleLogic>()) {
        if (!vehicle->HasDestructed()) return vehicle;
    }
    return nullptr;
}

Vec2 LevelPlay::BikePlace() { return Bike()->Object().Position() - Vec2{0, GroundY}; }

void LevelPlay::GetOnTheBike() {
    TapHero();
    WalkTo(BikePlace().X - 1.2F);
    player.Wait(0.4);
    player.Tap("Drive");
    player.Wait(2.5);
}

void LevelPlay::RideTo(float x, std::string_view pedal) {
    if (IsOver()) return;
    player.Down(player.Reach(pedal));
    // A wrecked bike ends the ride as well, and has to be ruled out before BikePlace dereferences
    // it. The test works only for rides to the right.
    const bool hasArrived = player.WaitUntil([&] { return IsOver() || !Bike() || BikePlace().X >= x; }, LongestStretch);
    player.Up();
    if (!hasArrived) throw std::runtime_error(fmt::format("stuck at {}, {}", BikePlace().X, BikePlace().Y));
}

void LevelPlay::Hold(std::string_view pedal, double seconds) {
    player.Down(player.Reach(pedal));
    player.Wait(seconds);
    player.Up();
}

void LevelPlay::AimAt(Vec2 place) {
    // Adds back the GroundY that places in the level leave out.
    player.Down(player.ToScreen(place + Vec2{0, GroundY}));
    player.Wait(0.6);
}

void LevelPlay::ShootAt(Vec2 place, double seconds) {
    AimAt(place);
    player.Up();
    player.Wait(seconds);
}

void LevelPlay::PickUp(const std::string& weapon) {
    WalkTo(Part(weapon)->Position().X - 1.6F);
    player.Wait(0.6);
    player.Tap(player.ToScreen(Part(weapon + "/Buttons/PickUp")->Position()));
    player.Wait(0.6);
}

void LevelPlay::ShootAllBefore(float x) {
    constexpr int MostBursts = 60;
    // Steps forward use up bursts too. When all 60 are spent the method returns quietly, with
    // enemies perhaps still alive.
    for (int burst = 0; burst < MostBursts && !IsOver(); ++burst) {
        const std::optional<Vec2> enemy = NearestEnemyBefore(x);
        if (!enemy) return;
        const Vec2 way = *enemy - Hero()->CameraFollowPoint()->Position();
        // Too far ahead: goes one unit nearer and then chooses again, since the enemies may have
        // moved. Those behind the player are fired at from any distance.
        if (way.X > FiringRange) {
            WalkTo(Feet().X + 1);
            continue;
        }
        const Vec2 stick = player.Reach("AimJoystick");
        player.Down(stick);
        // Normalised, so the stick is pushed all the way whatever the distance: a way of {3, 4}
        // moves the finger 54 right and 72 up.
        player.Move(stick + way.Normalized() * Vec2{StickReach, -StickReach});
        player.Wait(0.7);
        player.Up();
    }
}

}  // namespace tarvelo
