#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_part.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

DoorPresenter& GroundDoor() {
    for (const Ref<DoorPresenter>& door : Objects().Find<CompositeRoot>()->Base()->DoorHandler().DoorPresenters()) {
        if (door->Guid() == "door-1-right") return *door;
    }
    throw std::runtime_error("no ground-floor door on the right");
}

int BrokenPlanks(const DoorPresenter& door) {
    return static_cast<int>(
        std::ranges::count_if(door.Parts(), [](const Ref<DoorPart>& part) { return part->Damaged(); }));
}

float Percent(DoorPresenter& door) { return 100 * door.StatsValue().Health() / door.StatsValue().MaxHealth(); }

}  // namespace

TEST_F(GrimholdPlay, EnemiesBeatTheDoorDownBandByBandAndThePlayerMendsItPlankByPlank) {
    OpenFromMenu();
    DoorPresenter& door = GroundDoor();
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 0) << "nothing to mend yet";
    ASSERT_TRUE(WalkTo(-10));  // out of reach of the door
    Fight();

    // They stop at the door and beat on it; its planks go in bands, thrown outward.
    ASSERT_TRUE(player.WaitUntil([&] { return door.StatsValue().Health() < door.StatsValue().MaxHealth(); }, 20));
    for (const auto& enemy : Spawner().SpawnedEnemies()) EXPECT_GT(enemy->Object().Position().X, 15) << "held outside";
    bool bandsHeld = true;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            // A hit starts its band's breaking, one plank every half second.
            if (door.StatsValue().IsAlive()) {
                bandsHeld = bandsHeld && BrokenPlanks(door) <= DoorDamageHandler::PartsFor(Percent(door));
            }
            return !door.StatsValue().IsAlive();
        },
        30));
    EXPECT_TRUE(bandsHeld) << "never more planks down than the band calls for";
    EXPECT_FALSE(door.DamageCollider()->IsEnabled()) << "it no longer stops them";
    ASSERT_TRUE(player.WaitUntil([&] { return BrokenPlanks(door) == 10; }, 6)) << "at zero the rest go";
    player.Wait(1);
    for (const Ref<DoorPart>& part : door.Parts()) EXPECT_GT(part->Object().Position().X, 15.3F) << "thrown outward";
    ASSERT_TRUE(player.WaitUntil(
        [] {
            return std::ranges::any_of(EnemiesAlive(),
                                       [](const auto& enemy) { return enemy->Object().Position().X < 14; });
        },
        10))
        << "they walk in";
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    player.Wait(1);
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 1) << "the spanner over the broken door";
    for (const Ref<DoorPresenter>& other : Root().Base()->DoorHandler().DoorPresenters()) {
        if (other.Get() != &door) {
            EXPECT_EQ(other->FixIcon()->Object().LocalScale().X, 0);
        }
    }
    player.Tap("RefuseButton");
    player.Wait(0.5);

    // Mending: the last broken first, one every tenth of a second, ten per cent each.
    const std::vector<Ref<DoorPart>> stack = door.BrokenParts();
    const float zone = door.RepairZoneTrigger()->Object().Position().X;
    ASSERT_TRUE(WalkTo(zone - 2));
    std::vector<double> mendedAt;
    HoldStick({0.6F, 0});
    for (double t = 0; t < 4 && door.BrokenParts().size() > 7; t += 0.02) {
        const std::size_t before = door.BrokenParts().size();
        player.Wait(0.02);
        if (door.BrokenParts().size() < before) mendedAt.push_back(t);
    }
    HoldStick({-1, 0});  // and out again
    player.Wait(0.6);
    ReleaseStick();
    const int mended = 10 - BrokenPlanks(door);
    ASSERT_GE(mended, 3);
    ASSERT_LT(mended, 10);
    for (std::size_t i = 1; i < mendedAt.size(); ++i) EXPECT_NEAR(mendedAt[i] - mendedAt[i - 1], 0.1, 0.03);
    for (int i = 0; i < mended; ++i) {
        EXPECT_FALSE(stack[stack.size() - 1 - static_cast<std::size_t>(i)]->Damaged()) << "the last broken first";
    }
    EXPECT_FLOAT_EQ(door.StatsValue().Health(), door.StatsValue().MaxHealth() * static_cast<float>(mended) / 10);
    EXPECT_TRUE(door.StatsValue().IsAlive());
    EXPECT_TRUE(door.DamageCollider()->IsEnabled()) << "it stops enemies again";
    EXPECT_FALSE(door.IsPredicatedStarted()) << "stepped out";
    player.Wait(1);
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 1) << "still broken";
    EXPECT_EQ(BrokenPlanks(door), 10 - mended) << "leaving stops the mending";

    // Home and back: the planks lie where they fell, the door as strong as it was.
    std::vector<Vec2> lying;
    for (const Ref<DoorPart>& part : door.Parts()) lying.push_back(part->Object().Position());
    const float health = door.StatsValue().Health();
    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    DoorPresenter& again = GroundDoor();
    EXPECT_FLOAT_EQ(again.StatsValue().Health(), health);
    EXPECT_EQ(BrokenPlanks(again), 10 - mended);
    for (std::size_t i = 0; i < lying.size(); ++i) {
        EXPECT_NEAR((again.Parts()[i]->Object().Position() - lying[i]).Length(), 0, 0.05F) << "plank " << i;
    }

    // In a fight the zone does nothing.
    ASSERT_TRUE(WalkTo(-10));
    Fight();
    player.Wait(0.5);
    EXPECT_FALSE(again.RepairZoneTrigger()->IsEnabled());
    EXPECT_EQ(again.FixIcon()->Object().LocalScale().X, 0) << "no mending in a fight";
}

TEST_F(GrimholdPlay, ADoorSavedBeatenDownComesBackDownUntilItIsMended) {
    shell::GrimholdZData data = RecordAt(0, 1, 1, 1);
    shell::DoorUpgradeData& record = *data.DoorsData->Doors.emplace_back();
    record.Guid = "door-1-right";
    record.MaxHealth = 40;
    record.CurrentHealth = 0;
    record.DoorPartDatas.resize(10);
    for (auto& part : record.DoorPartDatas) part->Damaged = true;
    OpenWith(data);
    DoorPresenter& door = GroundDoor();
    EXPECT_FALSE(door.StatsValue().IsAlive());
    EXPECT_FALSE(door.DamageCollider()->IsEnabled()) << "open to enemies";
    EXPECT_EQ(BrokenPlanks(door), 10);
    EXPECT_EQ(Record().DoorsData->Doors.size(), 4U) << "the doors that the record lacked are added";

    // Into the zone for a whole second: every plank back, and whole again.
    ASSERT_TRUE(WalkTo(door.RepairZoneTrigger()->Object().Position().X, 6, 0.3F));
    player.Wait(1.2);
    EXPECT_EQ(BrokenPlanks(door), 0);
    EXPECT_FLOAT_EQ(door.StatsValue().Health(), door.StatsValue().MaxHealth());
    EXPECT_TRUE(door.DamageCollider()->IsEnabled());
    player.Wait(0.6);
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 0) << "nothing left to mend";
    for (const Ref<DoorPart>& part : door.Parts()) {
        EXPECT_NEAR((part->Object().Position() - part->OrigPosition()).Length(), 0, 0.01F);
        EXPECT_EQ(part->Object().GetComponent<RigidBody>()->Type(), BodyType::Kinematic);
    }
}

}  // namespace tarvelo::grimhold
