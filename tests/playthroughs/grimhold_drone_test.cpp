/*
 * Plays through buying the combat drone and using it: it hovers beside the player, shoots, tucks
 * in on the ladder and fires quicker with upgrades. A test opens the mode on a prepared record
 * with 2000 coins and the drone for sale, walks the player to the pedestal to buy it, then reads
 * the live drone, the wallet and the record to see what followed. The purchase has to come before
 * the drone's weapon is read, since there is no drone in the scene until then. Upgrades are
 * checked on the drone in flight and again after a trip to the menu and back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::WeaponType;

namespace {

constexpr float Pedestal = 2.6F;
constexpr float WeaponZone = -3.8F;

// Looked up afresh on each call, so once the scene has been opened again it gives the new drone;
// it is empty while none has been bought.
Ref<CombatDronePresenter> Drone() { return Objects().Find<CombatDronePresenter>(); }

/// Day 8 of the first base's fighting (a fight is due), the second floor bought, and the drone next on the pedestal.
shell::GrimholdZData DroneOnOffer(shell::GrimholdZData data) {
    data.WeaponsData->BoughtWeapons = {WeaponType::Revolver, WeaponType::Bereta, WeaponType::Machinegun};
    data.UnlockableWeaponsData->Type = WeaponType::CombatDrone;
    // Enough for the drone at 250 and two upgrades at 150 and 300, which leaves 1300.
    data.WalletData->Value = 2000;
    return data;
}

}  // namespace

class GrimholdDrone : public GrimholdPlay {
protected:
    void BuyTheDrone() {
        ASSERT_TRUE(WalkTo(Pedestal));
        player.Wait(0.7);
        ASSERT_EQ(player.Read("Popup/Name"), "CombatDrone");
        player.Tap("UnlockButton");
        ASSERT_TRUE(Drone());
        EXPECT_EQ(Wallet(), 2000 - 250);
    }
};

TEST_F(GrimholdDrone, ABoughtDroneFollowsThePlayerTiltingAndShootsTheEnemiesInItsBox) {
    OpenWith(DroneOnOffer(RecordAt(0, 3, 4, 7, 2)));
    EXPECT_FALSE(Drone());
    BuyTheDrone();
    EXPECT_THAT(Record().WeaponsData->BoughtWeapons, ::testing::Contains(WeaponType::CombatDrone));

    ASSERT_TRUE(WalkTo(0));
    player.Wait(1.5);
    // Read after the walk and the wait, since the point belongs to the player and moves with him.
    const Vec2 point = Hero().Object().Find("DroneTargetPoint")->Position();
    EXPECT_LT((Drone()->Object().Position() - point).Length(), 0.3F) << "at its point beside him";

    HoldStick({1, 0});
    const GameObject& hull = *Drone()->Object().Find("Model");
    // The steepest lean in one second of flight, 20 looks 0.05 apart, so the check does not hang
    // on one particular frame.
    float tilt = 0;
    for (int i = 0; i < 20; ++i) {
        player.Wait(0.05);
        tilt = std::max(tilt, std::abs(hull.LocalAngle()));
    }
    EXPECT_GT(tilt, 1) << "it leans into the way it goes";
    player.Wait(0.3);
    ReleaseStick();
    player.Wait(1.5);
    EXPECT_LT(std::abs(hull.LocalAngle()), 1) << "and levels out at rest";

    ShotClock shots(Drone()->Weapon());
    ASSERT_TRUE(shots.HasPool());
    Fight();
    EXPECT_TRUE(player.WaitUntil(
        [&] {
            shots.Look();
            return shots.Shots() >= 3;
        },
        20))
        << "it fires at the enemies that come";
}

TEST_F(GrimholdDrone, OnTheLadderTheDroneTucksInAndHoldsFire) {
    OpenWith(DroneOnOffer(RecordAt(0, 3, 4, 7, 2)));
    BuyTheDrone();
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    Fight();
    // It must be seen attacking first, or holding fire on the ladder would prove nothing.
    ASSERT_TRUE(player.WaitUntil([] { return Drone()->Attacker().IsAttacking(); }, 30));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadder; }, 3));
    player.Wait(0.8);
    EXPECT_LT((Drone()->Object().Position() - Hero().Object().Position()).Length(), 1.2F) << "tucked in at his side";
    EXPECT_FALSE(Drone()->Weapon().IsShooting()) << "holding fire";
    ReleaseStick();
}

TEST_F(GrimholdDrone, ItsRowInTheFirearmsZoneQuickensItsGunNowAndAfterARestart) {
    OpenWith(DroneOnOffer(RecordAt(0, 3, 4, 7, 2)));
    ASSERT_TRUE(WalkTo(WeaponZone));
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen("DroneRow")) << "no row before the drone is bought";
    BuyTheDrone();
    // Both are read before the upgrades, so the later checks compare against this gun's own
    // starting values.
    const float cooldown = Drone()->Weapon().CooldownValue();
    const float damage = Drone()->Weapon().DamageValue();

    ASSERT_TRUE(WalkTo(WeaponZone));
    player.Wait(0.5);
    ASSERT_TRUE(IsOpen("DroneRow"));
    EXPECT_TRUE(IsOpen("RevolverRow")) << "beside the carried guns' rows";
    EXPECT_EQ(player.Read("DroneRow/Buy/Label"), "150");
    player.Tap("DroneRow/Buy");
    player.Tap("DroneRow/Buy");
    EXPECT_EQ(Wallet(), 2000 - 250 - 150 - 300);
    // The price has doubled twice: 150 and 300 are paid, and 600 is asked next.
    EXPECT_EQ(player.Read("DroneRow/Buy/Label"), "600");
    // The badge counts from one and the record from zero, so two purchases show lvl3 and store 2.
    EXPECT_EQ(player.Read("DroneRow/Badge/Level"), "lvl3");
    EXPECT_EQ(Record().CombatDroneData->Level, 2);
    EXPECT_EQ(Record().CombatDroneData->DronGunData->Level, 2) << "the gun's own level rises with it";
    // The drone in the air gains it at once.
    const float quicker = cooldown - 2 * 0.03F;
    // Two levels take 0.06 off the cooldown and add 0.4 to the damage.
    EXPECT_NEAR(Drone()->Weapon().CooldownValue(), quicker, 1e-4F);
    EXPECT_NEAR(Drone()->Weapon().DamageValue(), damage + 2 * 0.2F, 1e-4F);

    ASSERT_TRUE(WalkTo(0));
    ShotClock shots(Drone()->Weapon());
    Fight();
    EXPECT_TRUE(player.WaitUntil(
        [&] {
            shots.Look();
            return shots.Shots() >= 6;
        },
        40));
    // The shortest gap is taken because a wait for the next target can only lengthen one.
    EXPECT_NEAR(shots.ShortestGap(), quicker, 0.03) << "it fires at the quicker cadence";

    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    ASSERT_TRUE(Drone()) << "it comes back with the next visit";
    EXPECT_NEAR(Drone()->Weapon().CooldownValue(), quicker, 1e-4F) << "with its upgrades";
    EXPECT_NEAR(Drone()->Weapon().DamageValue(), damage + 2 * 0.2F, 1e-4F);
}

}  // namespace tarvelo::grimhold
