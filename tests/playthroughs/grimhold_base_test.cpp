/*
 * Plays the Grimhold base through a scripted player: doors are beaten down and mended, floors
 * bought or raised by a won wave, enemies ride ropes, and the last kill leads to a second base.
 * The tests open the mode from the menu or with a prepared record, walk the hero about, start a
 * fight, and then compare live scene objects and the saved record with expected numbers. Leaving
 * the mode replaces the scene, so doors, shops and boards have to be looked up again after each
 * reopening. Many checks depend on elapsed time, so the waits between steps are part of what is
 * being tested.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/track_entry.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/cameras/cameras_handler.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_part.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/hud/load_next_base_window.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/ropes/rope_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// Searches the scene that is open at the moment of the call, so the reference is good only for
// that scene: after a trip home the tests call it again instead of reusing the old one. Since it
// returns a reference it has no way to report a missing door but to throw, which fails the test
// with a message.
DoorPresenter& GroundDoor() {
    for (const Ref<DoorPresenter>& door : Objects().Find<CompositeRoot>()->Base()->DoorHandler().DoorPresenters()) {
        if (door->Guid() == "door-1-right") return *door;
    }
    throw std::runtime_error("no ground-floor door on the right");
}

// Counts by the damage flag of each plank, so a plank counts as broken from the moment it is
// flagged, wherever it lies by then.
int BrokenPlanks(const DoorPresenter& door) {
    return static_cast<int>(
        std::ranges::count_if(door.Parts(), [](const Ref<DoorPart>& part) { return part->Damaged(); }));
}

// Health as a share of the maximum from 0 to 100, the scale that PartsFor is given: 10 of 40 gives
// 25. The maximum must not be zero.
float Percent(DoorPresenter& door) { return 100 * door.StatsValue().Health() / door.StatsValue().MaxHealth(); }

}  // namespace

TEST_F(GrimholdPlay, EnemiesBeatTheDoorDownBandByBandAndThePlayerMendsItPlankByPlank) {
    OpenFromMenu(true);
    DoorPresenter& door = GroundDoor();
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 0) << "nothing to mend yet";
    ASSERT_TRUE(WalkTo(-10));  // out of reach of the door
    Fight();

    // They stop at the door and beat on it; its planks go in bands, thrown outward.
    ASSERT_TRUE(player.WaitUntil([&] { return door.StatsValue().Health() < door.StatsValue().MaxHealth(); }, 20));
    for (const auto& enemy : Spawner().SpawnedEnemies()) EXPECT_GT(enemy->Object().Position().X, 15) << "held outside";
    // The limit has to hold at each moment of the beating, so the polling lambda below gathers the
    // result and a single bad poll leaves it false for good. Planks fall with a delay after the
    // hit, hence fewer than the band calls for is fine and only more is an error. Polls with the
    // door at zero are left out, because then the remaining planks go regardless of bands.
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
    // Ten planks at one every half second need five seconds at most, so six are enough even if
    // none had fallen before the door died.
    ASSERT_TRUE(player.WaitUntil([&] { return BrokenPlanks(door) == 10; }, 6)) << "at zero the rest go";
    // The last plank has only just been flagged; the second lets it fly clear before its position
    // is compared.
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
        // Compared by address, so that the broken door is left out and the icons of the others are
        // shown to have stayed hidden.
        if (other.Get() != &door) {
            EXPECT_EQ(other->FixIcon()->Object().LocalScale().X, 0);
        }
    }
    // The window that comes up after the wave is dismissed first, so that the walk to the repair
    // zone starts with it out of the way.
    player.Tap("RefuseButton");
    player.Wait(0.5);

    // Mending: the last broken first, one every tenth of a second, ten per cent each.
    const std::vector<Ref<DoorPart>> stack = door.BrokenParts();
    const float zone = door.RepairZoneTrigger()->Object().Position().X;
    // Stops two units short of the zone, so that mending starts inside the timed loop and not
    // during this walk.
    ASSERT_TRUE(WalkTo(zone - 2));
    std::vector<double> mendedAt;
    HoldStick({0.6F, 0});
    // Out again once the second is back: a third comes while the player turns.
    for (double t = 0; t < 4 && door.BrokenParts().size() > 8; t += 0.02) {
        // The count is taken before the step, so a drop means that a plank was mended within it.
        const std::size_t before = door.BrokenParts().size();
        player.Wait(0.02);
        if (door.BrokenParts().size() < before) mendedAt.push_back(t);
    }
    // The third plank is due 0.1 seconds after the second. Staying much longer would let a fourth
    // one in and break the expected count of three.
    player.Wait(0.06);
    HoldStick({-1, 0});  // and out again
    player.Wait(0.6);
    ReleaseStick();
    const int mended = 10 - BrokenPlanks(door);
    ASSERT_EQ(mended, 3) << "seven stay down";
    // The recording stopped at the second plank, so this normally compares a single gap; the third
    // plank came after the loop and has no time noted.
    for (std::size_t i = 1; i < mendedAt.size(); ++i) EXPECT_NEAR(mendedAt[i] - mendedAt[i - 1], 0.1, 0.03);
    // Walks the copied list from its end: with ten entries and three mended it looks at indices 9,
    // 8 and 7.
    for (int i = 0; i < mended; ++i) {
        EXPECT_FALSE(stack[stack.size() - 1 - static_cast<std::size_t>(i)]->Damaged()) << "the last broken first";
    }
    // Health follows the planks, a tenth of the maximum for each: three mended planks put a door
    // of 40 at 12.
    EXPECT_FLOAT_EQ(door.StatsValue().Health(), door.StatsValue().MaxHealth() * static_cast<float>(mended) / 10);
    EXPECT_TRUE(door.StatsValue().IsAlive());
    EXPECT_TRUE(door.DamageCollider()->IsEnabled()) << "it stops enemies again";
    EXPECT_FALSE(door.IsPredicatedStarted()) << "stepped out";
    player.Wait(1);
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 1) << "still broken";
    // A second has passed since the last count, time for ten more planks at the mending rate, so
    // an unchanged number shows that the work stopped with the player's leaving.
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
    // Relies on Parts listing the planks in the same order after loading, so that index i means
    // the same plank before and after.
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

// Starts from a written record instead of a fight. Zero health and ten damaged planks are set
// together, so that the record describes one consistent state: the door must load as dead, with
// its collider off.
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
    // Record is the progress in use after loading, not the local data, which held a single door.
    // Loading has filled in the other three.
    EXPECT_EQ(Record().DoorsData->Doors.size(), 4U) << "the doors that the record lacked are added";

    // Into the zone for a whole second: every plank back, and whole again.
    ASSERT_TRUE(WalkTo(door.RepairZoneTrigger()->Object().Position().X, 6, 0.3F));
    // Ten planks at a tenth of a second each take one second; the remaining 0.2 is slack.
    player.Wait(1.2);
    EXPECT_EQ(BrokenPlanks(door), 0);
    EXPECT_FLOAT_EQ(door.StatsValue().Health(), door.StatsValue().MaxHealth());
    EXPECT_TRUE(door.DamageCollider()->IsEnabled());
    player.Wait(0.6);
    EXPECT_EQ(door.FixIcon()->Object().LocalScale().X, 0) << "nothing left to mend";
    for (const Ref<DoorPart>& part : door.Parts()) {
        EXPECT_NEAR((part->Object().Position() - part->OrigPosition()).Length(), 0, 0.01F);
        // A kinematic body is not moved by gravity or collisions, so a mended plank stays in its
        // place instead of falling again.
        EXPECT_EQ(part->Object().GetComponent<RigidBody>()->Type(), BodyType::Kinematic);
    }
}

}  // namespace tarvelo::grimhold

namespace tarvelo::grimhold {

// Follows the whole passage from the last kill to the second base: the opened door, the delayed
// reward window, the notice with its arrow, the walk out and the new scene. What the player owns,
// such as money, upgrades and guns, must come along, while doors and floors start anew.
TEST_F(GrimholdPlay, TheLastKillOpensTheWayOutToTheNextBaseWhichIsFreshButForWhatThePlayerOwns) {
    shell::GrimholdZData data = RecordAt(0, 5, 6, 6, 2);
    data.WalletData->Value = 500;
    data.PlayersShopValuesData->SpeedLevel = 1;
    data.PlayersShopValuesData->HealthLevel = 3;  // the last day brings the boss
    OpenWith(data);
    Hero().WeaponHandler().OnUnlock(shell::WeaponType::Bereta);  // as the pedestal sells it
    DoorPresenter& door = GroundDoor();
    ASSERT_TRUE(WalkTo(6));
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    // How many planks fall depends on how the fight went, so the expected picture is worked out
    // from the count: ten broken gives "Broken", four gives "Half", none gives "Full".
    const int broken = BrokenPlanks(door);
    ASSERT_TRUE(door.OpenDoorView()->Shown()) << "the door stands open";
    EXPECT_EQ(door.OpenDoorView()->Shown()->Name(), broken == 10 ? "Broken" : broken > 0 ? "Half" : "Full");
    EXPECT_TRUE(door.PlayerBarrier()->IsTrigger()) << "the player walks through";
    EXPECT_FALSE(door.RepairZoneTrigger()->IsEnabled());
    for (const Ref<DoorPart>& part : door.Parts()) {
        if (!part->Damaged()) {
            EXPECT_FALSE(part->Object().GetComponent<SpriteRenderer>()->IsEnabled()) << "the whole planks go with it";
        }
    }

    // This wait and the one below straddle the two-second delay: at 1.5 seconds the window must
    // still be missing, at 2.5 it must be up.
    player.Wait(1.5);
    EXPECT_FALSE(player.IsShown("NextButton")) << "two seconds after the last kill";
    EXPECT_TRUE(player.IsShown("Joystick"));
    player.Wait(1);
    ASSERT_TRUE(player.IsShown("NextButton"));
    EXPECT_EQ(player.Read("NextRewardText"), "60");
    EXPECT_FALSE(player.IsShown("Joystick")) << "hidden while the window is up";
    EXPECT_TRUE(Objects().Find<CamerasHandler>()->ConfetyFX()->IsPlaying()) << "confetti";
    EXPECT_FALSE(Objects().Find<Notification>()->IsShown());
    // Read just before the tap, so the check measures this reward of 60 alone, whatever the fight
    // did to the starting 500.
    const int wallet = Wallet();
    player.Tap("NextButton");
    player.Wait(0.5);
    EXPECT_EQ(Wallet(), wallet + 60) << "the day's reward";
    player.Tap("RefuseButton");  // the victory window under it
    player.Wait(0.5);
    // An ad may or may not follow the window. If one is up it has to be closed before the notice
    // and joystick are checked.
    if (IsAdShown()) CloseAd(player);
    EXPECT_TRUE(Objects().Find<Notification>()->IsShown());
    EXPECT_TRUE(player.IsShown("Joystick"));
    const auto arrow = Objects().Find<HUDPresenter>()->Object().Find("NextBase/HudArrow");
    EXPECT_GT(arrow->GetComponent<CanvasGroup>()->Alpha(), 0.9F);
    EXPECT_NEAR(arrow->Angle(), 0, 30) << "pointing right, out to the exit";

    ASSERT_TRUE(WalkTo(31, 20, 0.6F)) << "through the open door";
    player.Wait(0.5);
    EXPECT_LT(arrow->GetComponent<CanvasGroup>()->Alpha(), 0.1F) << "the notice is near";
    // Held across the change of scene: the Ref tests false once its object is gone, which proves
    // that the first base was torn down and not merely covered by the second.
    const Ref<CompositeRoot> old = Objects().Find<CompositeRoot>();
    ASSERT_TRUE(WalkOut(10));
    player.Wait(2);
    ASSERT_FALSE(old);
    player.Wait(1);
    EXPECT_EQ(Root().Base()->Type(), BaseType::SecondBase);
    EXPECT_EQ(Wallet(), wallet + 60);
    EXPECT_EQ(Record().PlayersShopValuesData->SpeedLevel, 1) << "upgrades are kept";
    EXPECT_EQ(player.Read("DayText"), "day 8");
    // ElementsAre demands exactly these guns in this order, so a lost gun, a duplicate or an extra
    // one fails as well.
    EXPECT_THAT(Record().WeaponsData->BoughtWeapons,
                ::testing::ElementsAre(shell::WeaponType::Revolver, shell::WeaponType::Bereta))
        << "and the guns";
    EXPECT_FALSE(Root().Base()->Floors()[1]->Builded()) << "floors fresh";
    for (const auto& shop : Root().Base()->FloorShops()) EXPECT_EQ(shop->RemainingPrice(), shop->TotalPrice());
    for (const auto& record : Record().DoorsData->Doors) EXPECT_EQ(record->CurrentHealth, record->MaxHealth);
}

// Leaves without opening the reward window or walking out, so the move to the next base cannot
// depend on either. It must already be settled by the end of the wave for the menu to lead there.
TEST_F(GrimholdPlay, HomeRightAfterTheLastKillStillLeadsToAFreshSecondBase) {
    shell::GrimholdZData data = RecordAt(0, 5, 6, 6, 3);
    data.PlayersShopValuesData->HealthLevel = 3;  // the last day brings the boss
    OpenWith(data);
    Hero().WeaponHandler().OnUnlock(shell::WeaponType::Machinegun);
    ASSERT_TRUE(WalkTo(6));
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    player.Tap("RefuseButton");
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    EXPECT_EQ(Root().Base()->Type(), BaseType::SecondBase);
    EXPECT_FALSE(Root().Base()->Floors()[1]->Builded());
    EXPECT_FALSE(Root().Base()->Floors()[2]->Builded());
    EXPECT_TRUE(std::ranges::none_of(Root().Base()->DoorHandler().DoorPresenters(),
                                     [](const auto& door) { return door->IsBroken(); }));
}

}  // namespace tarvelo::grimhold

namespace tarvelo::grimhold {

namespace {

// Finds the board anew on each call, so it can be used again after the scene has been reopened. It
// throws when no board matches, as there is nothing to return a reference to.
UnlockableFloorView& Board(shell::FloorType floor) {
    for (const Ref<UnlockableFloorView>& board : Objects().FindAll<UnlockableFloorView>()) {
        if (board->FloorType() == floor) return *board;
    }
    throw std::runtime_error("no board of that floor");
}

}  // namespace

// Pays a price of 100 in two visits. The first takes all 30 and leaves 70 owing, the second comes
// with 75 and leaves 5 in the wallet.
TEST_F(GrimholdPlay, AFloorIsPaidForWithWhateverTheWalletHoldsAndBuiltOnceItIsPaid) {
    shell::GrimholdZData data = RecordAt(0, 2, 2, 2);
    data.WalletData->Value = 30;
    OpenWith(data);
    BaseUpgradeShop& shop = *Root().Base()->FloorShops().front();
    EXPECT_EQ(Board(shell::FloorType::SecondFloor).Price(), "100");
    EXPECT_TRUE(Board(shell::FloorType::SecondFloor).IsShown());
    EXPECT_FALSE(Board(shell::FloorType::ThirdFloor).IsShown()) << "the upper boards wait";
    const float zone = shop.Object().Position().X;
    ASSERT_TRUE(WalkTo(zone, 8, 0.3F));
    // The payment is taken at once while the bar fills over a second, so the wallet and price are
    // checked early and the bar later.
    player.Wait(0.1);
    EXPECT_EQ(Wallet(), 0) << "the whole wallet, unasked";
    EXPECT_EQ(Board(shell::FloorType::SecondFloor).Price(), "70");
    // About 0.6 seconds in, the bar must be under way yet short of its goal of 0.3, which is 30
    // paid out of 100.
    player.Wait(0.5);
    EXPECT_GT(Board(shell::FloorType::SecondFloor).Filled(), 0.05F);
    EXPECT_LT(Board(shell::FloorType::SecondFloor).Filled(), 0.3F) << "filling over a second";
    player.Wait(0.6);
    EXPECT_FLOAT_EQ(Board(shell::FloorType::SecondFloor).Filled(), 0.3F);
    EXPECT_FALSE(Root().Base()->Floors()[1]->Builded());

    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    // Starts from the saved progress and changes only the wallet, so the 70 still owed comes from
    // the save and not from the test.
    shell::GrimholdZData again = Master().SessionProgressService().GrimholdZData();
    again.WalletData->Value = 75;
    OpenWith(again);
    EXPECT_EQ(Board(shell::FloorType::SecondFloor).Price(), "70") << "what is still owed is kept";
    // The shop is fetched again because the earlier reference belongs to the closed scene.
    ASSERT_TRUE(WalkTo(Root().Base()->FloorShops().front()->Object().Position().X, 8, 0.3F));
    player.Wait(0.1);
    EXPECT_EQ(Wallet(), 5);
    EXPECT_TRUE(Root().Base()->Floors()[1]->Builded()) << "the floor appears";
    EXPECT_FALSE(Board(shell::FloorType::SecondFloor).IsShown());
    EXPECT_TRUE(Board(shell::FloorType::ThirdFloor).IsShown()) << "and the next floor's board shows";
    EXPECT_FALSE(Root().Base()->FloorShops().front()->Object().IsActiveSelf()) << "its zone goes";
}

TEST_F(GrimholdPlay, ARopeOfABuiltFloorCarriesEnemiesUpToItsDoorDuringAFight) {
    OpenWith(RecordAt(0, 2, 2, 2, 2));  // the lightest come from under the second floor's rope
    // Ropes begin at the second floor: index 0 serves Floors()[1], index 1 the third floor.
    const auto& ropes = Root().Base()->Object().GetComponent<RopeHandler>()->Ropes();
    for (const auto& rope : ropes) EXPECT_FALSE(rope->IsShown()) << "out only in a fight";
    ASSERT_TRUE(WalkTo(-12));
    Fight();
    player.Wait(0.5);
    EXPECT_TRUE(ropes[0]->IsShown());
    EXPECT_TRUE(ropes[0]->Object().Find("Line")->GetComponent<LineRenderer>()->IsEnabled()) << "drawn";
    EXPECT_FALSE(ropes[1]->IsShown()) << "the third floor is not built";
    EXPECT_FALSE(ropes[2]->IsShown());

    Ref<EnemyPresenter> rider;
    // The lambda stores the enemy it finds, so the same one can be followed after the wait: up the
    // rope, off its end and on to the door.
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            for (const auto& enemy : Spawner().SpawnedEnemies()) {
                if (enemy->Movement().IsOnRope()) rider = enemy;
            }
            return static_cast<bool>(rider);
        },
        10));
    player.Wait(0.3);
    EXPECT_EQ(rider->GetAnimator().SkeletonAnimation().Current()->Name(), "on_a_rope");
    ASSERT_TRUE(player.WaitUntil([&] { return !rider->Movement().IsOnRope(); }, 12)) << "let go at its end";
    // The second floor lies six units above the ground, and the rider must be let go at that
    // height, still outside the wall.
    EXPECT_NEAR(rider->Object().Position().Y, 6, 0.2F);
    EXPECT_GT(rider->Object().Position().X, 15);
    // A pointer, as the search may find nothing; the assertion below ends the test before it is
    // used.
    DoorPresenter* upstairs = nullptr;
    for (const auto& door : Root().Base()->DoorHandler().DoorPresenters()) {
        if (door->Guid() == "door-2-right") upstairs = door.Get();
    }
    ASSERT_NE(upstairs, nullptr);
    ASSERT_TRUE(
        player.WaitUntil([&] { return upstairs->StatsValue().Health() < upstairs->StatsValue().MaxHealth(); }, 10))
        << "it beats on that floor's door";

    // One killed on the way up falls off the rope.
    Ref<EnemyPresenter> victim;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            for (const auto& enemy : Spawner().SpawnedEnemies()) {
                // The height above 2 matters: an enemy killed at the foot of the rope would pass
                // the ground check below without having fallen.
                if (enemy->Movement().IsOnRope() && enemy->Object().Position().Y > 2) victim = enemy;
            }
            return static_cast<bool>(victim);
        },
        10));
    victim->StatsDamage().TakeDamage(100, 0);
    player.Wait(2);
    EXPECT_LT(victim->Object().Position().Y, 0.5F) << "fallen to the ground";

    ASSERT_TRUE(KiteUntilTheWaveEnds());
    for (const auto& rope : ropes) EXPECT_FALSE(rope->IsShown()) << "all put away when the wave ends";
}

}  // namespace tarvelo::grimhold

namespace tarvelo::grimhold {

// Here winning the wave raises the floor, not a payment. The shop therefore keeps its full
// remaining price while its zone is switched off, so a floor being built does not imply that its
// price was paid.
TEST_F(GrimholdPlay, InTheRescueEachWaveWonRaisesTheNextFloorForNothing) {
    player.Open("Menu");
    player.Open("Grimhold", shell::GameMode::FreeROZov);
    player.Wait(1);
    EXPECT_FALSE(Root().Base()->Floors()[1]->Builded());
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    EXPECT_TRUE(Root().Base()->Floors()[1]->Builded()) << "the second floor";
    EXPECT_FALSE(Root().Base()->Floors()[2]->Builded());
    const BaseUpgradeShop& shop = *Root().Base()->FloorShops().front();
    EXPECT_EQ(shop.RemainingPrice(), shop.TotalPrice()) << "nothing was paid for it";
    EXPECT_FALSE(shop.Object().IsActiveSelf()) << "its zone is gone";
}

}  // namespace tarvelo::grimhold
