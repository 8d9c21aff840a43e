/*
 * Plays the buying, placing, upgrading and restoring of recruits by walking the player into zones
 * and tapping the rows that open there. Each purchase is checked in several places that must
 * agree: the wallet, the saved record, the row's labels and the recruits in the scene. A recruit's
 * own zone opens only once he has reached his point, so the cases wait for his arrival before they
 * use it. The last case leaves the buying aside and measures the zones' layout on five bases.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// Where the player has to stand for the recruit row to open.
constexpr float RecruitZone = 5.15F;

// Looks the spawner up on every call, so it stays right after the mode is reopened. It
// dereferences the result, so a base must be open.
AlliesSpawnerPresenter& Recruits() { return *Objects().Find<AlliesSpawnerPresenter>(); }

// Near enough counts: anything under 0.8 units from the target point is an arrival.
bool IsAtItsPoint(const AllyPresenter& ally) {
    return (ally.Object().Position() - ally.TargetPoint()->Position()).Length() < 0.8F;
}

bool IsZoneOpen(const AllyPresenter& ally) { return ally.CollisionPresenter()->Collider()->IsEnabled(); }

// Changes the record handed in by value and returns it, so it can wrap RecordAt directly.
// WalletData is written through and must exist.
shell::GrimholdZData WithCoins(shell::GrimholdZData data, int coins) {
    data.WalletData->Value = coins;
    return data;
}

}  // namespace

TEST_F(GrimholdPlay, ARecruitBoughtInTheZoneWalksToTheFirstFreePointAndOpensItsZoneOnlyThere) {
    OpenWith(WithCoins(RecordAt(0, 0, 0, 0), 1000));
    ASSERT_TRUE(WalkTo(RecruitZone));
    player.Wait(0.5);
    ASSERT_TRUE(IsOpen("RecruitRow"));
    EXPECT_FALSE(IsOpen("AllyRow"));
    EXPECT_EQ(player.Read("RecruitRow/Buy/Label"), "120");
    EXPECT_EQ(player.Read("RecruitRow/Badge/Level"), "lvl1");

    player.Tap("RecruitRow/Buy");
    EXPECT_EQ(Wallet(), 880);
    ASSERT_EQ(Recruits().Allies().size(), 1U);
    EXPECT_EQ(Record().AllyRecruitShopData->Level, 1);
    EXPECT_EQ(Record().AllyRecruitData->Count, 1);
    // Each recruit costs 120 more than the one before: 120, 240, then 360.
    EXPECT_EQ(player.Read("RecruitRow/Buy/Label"), "240");
    const Ref<AllyPresenter> ally = Recruits().Allies().front();
    EXPECT_EQ(ally->TargetPoint()->Name(), "One") << "the first free point";
    // Long enough for him to set out but too short to arrive, so the closed zone is seen on the
    // way.
    player.Wait(0.3);
    EXPECT_FALSE(IsAtItsPoint(*ally));
    EXPECT_FALSE(IsZoneOpen(*ally)) << "closed on the way";
    ASSERT_TRUE(player.WaitUntil([&] { return IsAtItsPoint(*ally); }, 20));
    player.Wait(0.2);
    EXPECT_TRUE(IsZoneOpen(*ally)) << "open once it stands there";

    player.Tap("RecruitRow/Buy");
    player.Tap("RecruitRow/Buy");
    EXPECT_EQ(Wallet(), 1000 - 120 - 240 - 360);
    ASSERT_EQ(Recruits().Allies().size(), 3U) << "three points, three recruits";
    EXPECT_EQ(Record().AllyRecruitData->Count, 3);
    EXPECT_EQ(player.Read("RecruitRow/Buy/Label"), "FULL");
    EXPECT_EQ(player.Read("RecruitRow/Badge/Level"), "MAX");
    // A tap on the full row must change neither the number of recruits nor the 280 coins left
    // after 720 were spent.
    player.Tap("RecruitRow/Buy");
    EXPECT_EQ(Recruits().Allies().size(), 3U) << "a full row hires nobody";
    EXPECT_EQ(Wallet(), 280);
    std::vector<std::string> points;
    for (const auto& recruit : Recruits().Allies()) points.push_back(recruit->TargetPoint()->Name());
    EXPECT_THAT(points, ::testing::ElementsAre("One", "Two", "Three"));
    for (const auto& recruit : Recruits().Allies()) {
        EXPECT_TRUE(player.WaitUntil([&] { return IsAtItsPoint(*recruit); }, 20)) << recruit->TargetPoint()->Name();
    }

    // The recruit's own zone sells the rifles' upgrade, and only that.
    ASSERT_TRUE(WalkTo(ally->Object().Position().X, 10, 0.2F));
    player.Wait(0.5);
    EXPECT_TRUE(IsOpen("AllyRow"));
    EXPECT_FALSE(IsOpen("RecruitRow"));
    EXPECT_EQ(player.Read("AllyRow/Buy/Label"), "100");
}

TEST_F(GrimholdPlay, RecruitsShootInTheNextFightAndTheirUpgradeQuickensEveryRifle) {
    OpenWith(WithCoins(RecordAt(0, 0, 0, 0), 2000));
    ASSERT_TRUE(WalkTo(RecruitZone));
    player.Wait(0.5);
    player.Tap("RecruitRow/Buy");
    const Ref<AllyPresenter> first = Recruits().Allies().front();
    ASSERT_TRUE(player.WaitUntil([&] { return IsAtItsPoint(*first); }, 20));
    player.Wait(0.2);
    FireWeaponPresenter& rifle = first->WeaponPresenter();
    // Taken before the upgrade, because the checks below are relative to the rifle's starting
    // values.
    const float cooldown = rifle.CooldownValue();
    const float damage = rifle.DamageValue();

    ASSERT_TRUE(WalkTo(first->Object().Position().X, 10, 0.2F));
    player.Wait(0.5);
    ASSERT_TRUE(IsOpen("AllyRow"));
    player.Tap("AllyRow/Buy");
    player.Tap("AllyRow/Buy");
    player.Tap("AllyRow/Buy");
    // Coins may drain into a floor as the player walks past, so both sums are added: 2000 less 820
    // spent must leave 1180 between them.
    EXPECT_EQ(Wallet() + PaidIntoFloors(), 2000 - 120 - 100 - 200 - 400) << "on the way it paid towards a floor";
    EXPECT_EQ(player.Read("AllyRow/Buy/Label"), "FULL");
    EXPECT_EQ(Record().AllyUpgradeShopData->Level, 3);
    EXPECT_EQ(Record().AllyUpgradeData->Weapon->Level, 3);
    // The recruit on guard gains it at once (no reload between).
    EXPECT_NEAR(rifle.CooldownValue(), cooldown - 3 * 0.05F, 1e-4F);
    EXPECT_NEAR(rifle.DamageValue(), damage + 3 * 0.2F, 1e-4F);

    // One hired after it reads the raised level, once.
    ASSERT_TRUE(WalkTo(RecruitZone));
    player.Wait(0.5);
    player.Tap("RecruitRow/Buy");
    ASSERT_EQ(Recruits().Allies().size(), 2U);
    // The same 0.15 below the start. Applying the saved level on top of an upgrade already counted
    // would take off 0.30.
    EXPECT_NEAR(Recruits().Allies().back()->WeaponPresenter().CooldownValue(), cooldown - 3 * 0.05F, 1e-4F);
    ASSERT_TRUE(WalkTo(0));

    // Watches the first recruit's rifle and has to be asked on every poll. Six shots give at least
    // five gaps, and the shortest is compared with the upgraded cooldown.
    ShotClock shots(rifle);
    ASSERT_TRUE(shots.HasPool());
    Fight();
    EXPECT_FALSE(IsZoneOpen(*first)) << "zones are off in a fight";
    EXPECT_TRUE(player.WaitUntil(
        [&] {
            shots.Look();
            return shots.Shots() >= 6;
        },
        60))
        << "it fires at the enemies that come";
    EXPECT_NEAR(shots.ShortestGap(), cooldown - 3 * 0.05F, 0.04) << "at the quicker cadence";
}

TEST_F(GrimholdPlay, AfterARestartTheRecruitsComeBackToTheirPointsOneASecond) {
    OpenWith(WithCoins(RecordAt(0, 0, 0, 0), 1000));
    ASSERT_TRUE(WalkTo(RecruitZone));
    player.Wait(0.5);
    player.Tap("RecruitRow/Buy");
    player.Tap("RecruitRow/Buy");
    ASSERT_EQ(Recruits().Allies().size(), 2U);
    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    EXPECT_EQ(Recruits().Allies().size(), 1U) << "the first at once";
    // Just over the one second between recruits, so the second has appeared but has not had time
    // to reach his point.
    player.Wait(1.05);
    ASSERT_EQ(Recruits().Allies().size(), 2U) << "the next a second later";
    EXPECT_EQ(Recruits().Allies().back()->TargetPoint()->Name(), "Two");
    ASSERT_TRUE(player.WaitUntil([] { return IsAtItsPoint(*Recruits().Allies().back()); }, 20));
    player.Wait(0.2);
    EXPECT_TRUE(IsZoneOpen(*Recruits().Allies().back()));
    ASSERT_TRUE(WalkTo(RecruitZone));
    player.Wait(0.5);
    // Two hired before the restart make the third price, 3 times 120.
    EXPECT_EQ(player.Read("RecruitRow/Buy/Label"), "360") << "the row remembers the two hired";
}

// Leaving any zone shuts every menu, so a player who could touch two at once would see the second one's rows open and
// at once shut. Every ground-floor zone, a standing recruit's among them, keeps at least his width from the next.
TEST_F(GrimholdPlay, OnEveryBaseTheGroundFloorsZonesAndTheRecruitsZonesKeepAPlayersWidthApart) {
    constexpr float PlayerWidth = 0.8F;
    for (int base = 0; base < 5; ++base) {
        SCOPED_TRACE("base " + std::to_string(base + 1));
        OpenWith(RecordAt(base, 0, 0, 0));
        // Calls the purchase directly, which fills all three points without walking or tapping.
        // Their zones are measured only after each has opened.
        for (int i = 0; i < 3; ++i) Recruits().OnBuy();
        for (const auto& ally : Recruits().Allies())
            ASSERT_TRUE(player.WaitUntil([&] { return IsZoneOpen(*ally); }, 20));
        std::vector<std::pair<std::string, Rect>> zones;
        for (const auto& zone : Root().Base()->Shops()) {
            const Ref<Collider> collider = zone->Collider();
            // Leaves out inactive shops, those without a collider and those whose zone begins
            // above height 1, as only the ground floor matters here.
            if (!zone->Object().IsActive() || !collider || collider->Bounds().Min.Y > 1) continue;
            zones.emplace_back(zone->Object().Parent()->Name() + "/" + zone->Object().Name(), collider->Bounds());
        }
        for (const auto& ally : Recruits().Allies()) {
            zones.emplace_back("recruit at " + ally->TargetPoint()->Name(),
                               ally->CollisionPresenter()->Collider()->Bounds());
        }
        // Sorted by left edge, neighbours are the only pairs to compare: if each begins at least
        // 0.8 after the one before it ends, those further apart do too.
        std::ranges::sort(zones, {}, [](const auto& zone) { return zone.second.Min.X; });
        // Keeps the loop below from passing merely because too few zones were collected.
        ASSERT_GE(zones.size(), 8U);
        for (std::size_t i = 1; i < zones.size(); ++i) {
            // A zone that ends at 3 allows the next to begin at 4, but not at 3.5.
            EXPECT_GE(zones[i].second.Min.X - zones[i - 1].second.Max.X, PlayerWidth)
                << zones[i - 1].first << " and " << zones[i].first;
        }
        // Nor does a recruit's zone take in the player where he starts.
        for (const auto& ally : Recruits().Allies()) {
            const Rect zone = ally->CollisionPresenter()->Collider()->Bounds();
            // The player starts around 0 and takes up -0.4 to 0.4, so a zone must lie wholly to
            // one side of that.
            EXPECT_TRUE(zone.Max.X < -PlayerWidth / 2 || zone.Min.X > PlayerWidth / 2) << ally->TargetPoint()->Name();
        }
    }
}

}  // namespace tarvelo::grimhold
