#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

AlliesSpawnerPresenter& Recruits() { return *Objects().Find<AlliesSpawnerPresenter>(); }

bool IsAtItsPoint(const AllyPresenter& ally) {
    return (ally.Object().Position() - ally.TargetPoint()->Position()).Length() < 0.8F;
}

bool IsZoneOpen(const AllyPresenter& ally) { return ally.CollisionPresenter()->Collider()->IsEnabled(); }

}  // namespace

TEST_F(GrimholdPlay, ARecruitWalksToTheFirstFreePointAndOpensItsZoneOnlyThere) {
    OpenFromMenu();
    Recruits().OnBuy();
    ASSERT_EQ(Recruits().Allies().size(), 1U);
    const Ref<AllyPresenter> ally = Recruits().Allies().front();
    EXPECT_EQ(Record().AllyRecruitData->Count, 1);
    player.Wait(0.5);
    EXPECT_FALSE(IsAtItsPoint(*ally));
    EXPECT_FALSE(IsZoneOpen(*ally)) << "closed on the way";
    ASSERT_TRUE(player.WaitUntil([&] { return IsAtItsPoint(*ally); }, 20));
    player.Wait(0.2);
    EXPECT_TRUE(IsZoneOpen(*ally)) << "open once it stands there";

    Recruits().OnBuy();
    Recruits().OnBuy();
    Recruits().OnBuy();
    EXPECT_EQ(Recruits().Allies().size(), 3U) << "three points, three recruits";
    EXPECT_EQ(Record().AllyRecruitData->Count, 3) << "one with no point is not counted";
    std::vector<Vec2> points;
    for (const auto& recruit : Recruits().Allies()) points.push_back(recruit->TargetPoint()->Position());
    EXPECT_NE(points[0], points[1]);
    EXPECT_NE(points[1], points[2]);
}

TEST_F(GrimholdPlay, ARecruitShootsTheEnemiesInItsBoxInTheFight) {
    OpenFromMenu();
    Recruits().OnBuy();
    const Ref<AllyPresenter> ally = Recruits().Allies().front();
    ASSERT_TRUE(player.WaitUntil([&] { return IsAtItsPoint(*ally); }, 20));
    const auto pool = ally->WeaponPresenter().Object().GetComponentsInChildren<BulletPresenter>(Inactive::Include);
    ASSERT_FALSE(pool.empty());
    Fight();
    EXPECT_FALSE(IsZoneOpen(*ally)) << "zones are off in a fight";
    // A shot is a bullet of its pool coming out; the pool lends the same ones again and again.
    std::vector<bool> wasFlying(pool.size(), false);
    int shots = 0;
    EXPECT_TRUE(player.WaitUntil(
        [&] {
            for (std::size_t i = 0; i < pool.size(); ++i) {
                const bool flying = pool[i]->Object().IsActive();
                shots += flying && !wasFlying[i] ? 1 : 0;
                wasFlying[i] = flying;
            }
            return shots >= 2;
        },
        40));
}

TEST_F(GrimholdPlay, AfterARestartTheRecruitsComeBackToTheirPointsOneASecond) {
    OpenFromMenu();
    Recruits().OnBuy();
    Recruits().OnBuy();
    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    EXPECT_EQ(Recruits().Allies().size(), 1U) << "the first at once";
    player.Wait(1.05);
    ASSERT_EQ(Recruits().Allies().size(), 2U) << "the next a second later";
    ASSERT_TRUE(player.WaitUntil([] { return IsAtItsPoint(*Recruits().Allies().back()); }, 20));
}

}  // namespace tarvelo::grimhold
