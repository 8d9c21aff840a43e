#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

Ref<CombatDronePresenter> Drone() { return Objects().Find<CombatDronePresenter>(); }

}  // namespace

TEST_F(GrimholdPlay, ABoughtDroneFollowsThePlayerTiltingAndShootsTheEnemiesInItsBox) {
    OpenWith(RecordAt(0, 3, 4, 4, 2));  // tough ones, and the second floor bought
    EXPECT_FALSE(Drone());
    Hero().WeaponHandler().OnUnlock(shell::WeaponType::CombatDrone);
    ASSERT_TRUE(Drone());
    EXPECT_THAT(Record().WeaponsData->BoughtWeapons, ::testing::Contains(shell::WeaponType::CombatDrone));

    player.Wait(1.5);
    const Vec2 point = Hero().Object().Find("DroneTargetPoint")->Position();
    EXPECT_LT((Drone()->Object().Position() - point).Length(), 0.3F) << "at its point beside him";

    HoldStick({1, 0});
    player.Wait(0.3);
    const GameObject& hull = *Drone()->Object().Find("Model");
    EXPECT_GT(std::abs(hull.LocalAngle()), 1) << "it leans into the way it goes";
    player.Wait(1);
    ReleaseStick();
    player.Wait(1.5);
    EXPECT_LT(std::abs(hull.LocalAngle()), 1) << "and levels out at rest";

    // Its own bullets wait under its gun until they fly.
    const auto pool = Drone()->Weapon().Object().GetComponentsInChildren<BulletPresenter>(Inactive::Include);
    ASSERT_FALSE(pool.empty());
    Fight();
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
            return shots >= 3;
        },
        20))
        << "it fires at the enemies that come";
}

TEST_F(GrimholdPlay, OnTheLadderTheDroneTucksInAndHoldsFire) {
    OpenWith(RecordAt(0, 3, 4, 4, 2));  // tough ones, and the second floor bought
    Hero().WeaponHandler().OnUnlock(shell::WeaponType::CombatDrone);
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    Fight();
    ASSERT_TRUE(player.WaitUntil([] { return Drone()->Attacker().IsAttacking(); }, 30));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadder; }, 3));
    player.Wait(0.8);
    EXPECT_LT((Drone()->Object().Position() - Hero().Object().Position()).Length(), 1.2F) << "tucked in at his side";
    EXPECT_FALSE(Drone()->Weapon().IsShooting()) << "holding fire";
    ReleaseStick();
}

TEST_F(GrimholdPlay, TheDroneComesBackWithTheNextVisit) {
    OpenFromMenu();
    Hero().WeaponHandler().OnUnlock(shell::WeaponType::CombatDrone);
    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    EXPECT_TRUE(Drone());
}

}  // namespace tarvelo::grimhold
