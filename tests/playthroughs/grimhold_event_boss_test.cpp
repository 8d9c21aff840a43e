/*
 * Fights the events' two bosses and spawns the events' ordinary enemies in the running game. The
 * boss tests share a fixture that writes a one-wave list for the boss, opens the matching event
 * mode, starts the fight and waits until the boss stands at its place, then kills the light enemy.
 * From there a test moves the player between the ground and the second floor and follows the boss
 * through its animation clips, since the clip tells which attack it chose. Damage is measured as
 * the difference in the player's health around a shot.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/names.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/boss_weapons.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/character_movement.h"
#include "modes/grimhold/player/player_presenter.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

constexpr float StandX = 22;  // where the events' bosses stand

/// An event's base with its second floor built, and a first wave of one light enemy and then the event's boss.
class GrimholdEventBoss : public GrimholdPlay {
protected:
    void Open(const std::string& boss) {
        const bool isRescue = boss == "ToiletBoss";
        // Written before the scene is opened, so that the fight runs this list. The rescue and
        // Base Wars read separate wave files, so the file has to match the game mode chosen below.
        WriteContent(
            isRescue ? "modes/grimhold/enemies/waves-rescue.yaml" : "modes/grimhold/enemies/waves-base-wars.yaml",
            R"(
baseNumber: 0
Waves:
  - Groups: [{Count: 1, Type: VeryLight, PointDesignation: LeftPointA}]
    Boss: {Count: 1, Type: )" +
                boss + R"(}
)");
        OpenWith(RecordAt(0, 0, 0, 0, 2), isRescue ? shell::GameMode::FreeROZov : shell::GameMode::BrenkoWars);
        ASSERT_TRUE(WalkTo(10, 5, 0.2F));
        Fight();
        ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(Boss()); }, 20));
        ASSERT_TRUE(player.WaitUntil([] { return std::abs(Boss()->Object().Position().X - StandX) < 0.7F; }, 20));
        // With the light enemy gone, the health the player loses afterwards is the boss's doing.
        for (const auto& enemy : Spawner().SpawnedEnemies()) enemy->StatsDamage().TakeDamage(100, 0);
    }

    static Ref<BossPresenter>& Boss() {
        // Kept between calls, so a dying boss can still be asked for its clips if the spawner no
        // longer gives it. A new boss replaces it at the next call.
        static Ref<BossPresenter> boss;
        if (Spawner().Boss()) boss = Spawner().Boss();
        return boss;
    }
    static Animator& Clips() { return Boss()->GetAnimator().SkeletonAnimation(); }
    static bool Plays(std::string_view clip) { return Clips().IsPlaying(clip); }

    void ClimbToTheSecondFloor() {
        HoldStick({0, 1});
        // The stick is held until the movement state says the top is reached; the walk to 6 then
        // takes him away from the ladder at 10 and onto the floor.
        ASSERT_TRUE(
            player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadderTop; }, 6));
        ReleaseStick();
        ASSERT_TRUE(WalkTo(6));
    }
    void GoDown() {
        ASSERT_TRUE(WalkTo(10, 8, 0.2F));
        HoldStick({0, -1});
        // On the way down, height tells the arrival: below 0.1 he is on the ground floor.
        ASSERT_TRUE(player.WaitUntil([] { return HeroPosition().Y < 0.1F; }, 8));
        ReleaseStick();
    }
};

}  // namespace

TEST_F(GrimholdEventBoss, TheToiletBossRaisesItsNeckToThePlayersFloorLowersItForTheGroundAndItsBeamHurtsOnceAShot) {
    Open("ToiletBoss");
    const Ref<GameObject> neck = Boss()->Object().Find("Neck");
    const Ref<LaserPresenter> beam = Boss()->Object().Find("Beam")->GetComponent<LaserPresenter>();
    ASSERT_TRUE(neck && beam);

    ClimbToTheSecondFloor();
    ASSERT_TRUE(player.WaitUntil([] { return Plays("preparation_for_attack"); }, 10));
    EXPECT_EQ(neck->GetComponent<BoneFollower>()->Mode(), BoneFollowing::Override) << "the neck holds the bone up";
    // Time for the neck to rise before it is measured; the expected height is 7.8, give or take
    // 0.2.
    player.Wait(0.6);
    EXPECT_NEAR(neck->Position().Y, 6.6F + 1.2F, 0.2F) << "at the second floor's shoot point, and the offset";
    // Taken before the beam comes on. The wait below accepts either the lit beam or a drop in
    // health, as the hit may already have landed when the beam is first looked at.
    const float health = Hero().StatsValue().Health();
    ASSERT_TRUE(player.WaitUntil([&] { return beam->IsOn() || Hero().StatsValue().Health() < health; }, 3));
    EXPECT_TRUE(Plays("Attack"));
    // Long enough for the shot to end. A beam that hurt twice would take 4 health, not 2.
    player.Wait(1.3);
    EXPECT_FALSE(beam->IsOn());
    EXPECT_FLOAT_EQ(health - Hero().StatsValue().Health(), 2) << "hurt once by the shot";

    GoDown();
    ASSERT_TRUE(WalkTo(6));
    // The same boss now plays the other pair of clips, because the player has changed floors.
    ASSERT_TRUE(player.WaitUntil([] { return Plays("preparation_for_attack_dwn"); }, 10)) << "bent to the ground";
    EXPECT_EQ(neck->GetComponent<BoneFollower>()->Mode(), BoneFollowing::Follow) << "the clip bends the neck";
    const float before = Hero().StatsValue().Health();
    ASSERT_TRUE(player.WaitUntil([] { return Plays("LowerAttack"); }, 3));
    player.Wait(1.3);
    EXPECT_FLOAT_EQ(before - Hero().StatsValue().Health(), 2) << "the low beam reaches him on the ground";
}

TEST_F(GrimholdEventBoss, TheToiletBossDyingIdlesTakesBackItsNeckThenFalls) {
    Open("ToiletBoss");
    ClimbToTheSecondFloor();
    ASSERT_TRUE(player.WaitUntil([] { return Plays("preparation_for_attack"); }, 10));
    // Lets the neck go up first, so that its return at death has something to undo.
    player.Wait(0.8);
    const Ref<GameObject> neck = Boss()->Object().Find("Neck");
    const Ref<BossPresenter> boss = Boss();
    boss->StatsDamage().TakeDamage(1000, 0);
    // Kept short, as the idle clip soon gives way to the death one.
    player.Wait(0.05);
    EXPECT_TRUE(Plays("Idle")) << "it idles first";
    EXPECT_FALSE(Plays("Death"));
    ASSERT_TRUE(player.WaitUntil([&] { return Plays("Death"); }, 3));
    EXPECT_EQ(neck->GetComponent<BoneFollower>()->Mode(), BoneFollowing::Follow) << "the neck is back on the clips";
    // The raised neck stood near 7.8, so with the body on the ground a neck that stayed up would
    // miss the 7.5 limit.
    EXPECT_LT(std::abs(neck->Position().Y - boss->Object().Position().Y), 7.5F) << "and down at its body";
}

TEST_F(GrimholdEventBoss, BrenkoThrowsLowAtTheGroundFloorWindsUpHighForTheUpperOnesAndHisDeathEndsTheWave) {
    Open("BrenkoBoss");
    // Open leaves the player by the ladder on the ground floor, so the first throw is the low one.
    ASSERT_TRUE(player.WaitUntil([] { return Plays("LowerAttack"); }, 10)) << "at the ground floor";
    const float health = Hero().StatsValue().Health();
    Ref<ProjectilePresenter> ball;
    // The assignment inside the condition keeps the ball that was found and ends the wait once
    // there is one.
    ASSERT_TRUE(player.WaitUntil([&] { return static_cast<bool>(ball = Find<ProjectilePresenter>()); }, 4));
    EXPECT_TRUE(player.WaitUntil([&] { return Hero().StatsValue().Health() < health; }, 6)) << "it rolls in";
    EXPECT_FLOAT_EQ(health - Hero().StatsValue().Health(), 2);

    ClimbToTheSecondFloor();
    ASSERT_TRUE(player.WaitUntil([] { return Plays("Attack"); }, 12)) << "the high throw at an upper floor";

    const Ref<BossPresenter> boss = Boss();
    boss->StatsDamage().TakeDamage(1000, 0);
    player.Wait(0.3);
    EXPECT_TRUE(Plays("Death"));
    EXPECT_TRUE(player.WaitUntil([] { return !Days().IsPredicatedStarted(); }, 3)) << "the wave is over";
}

}  // namespace tarvelo::grimhold

namespace tarvelo::grimhold {

using namespace engine;

/// Every kind of the two events' ordinary enemies comes out of the factory with its variation.
TEST_F(GrimholdPlay, TheEventsEnemiesSpawnWithTheirVariations) {
    // The table drives both the wave that is written and the checks at the end, so a new row is
    // spawned and checked without further edits. A type should appear once, as the lookup below
    // stops at the first enemy of that type.
    const std::vector<std::pair<EnemyType, CharacterVariation>> kinds = {
        {EnemyType::ToiletVeryLight, CharacterVariation::PlonkoEventDefault},
        {EnemyType::ToiletLight, CharacterVariation::PlonkoEventDefault},
        {EnemyType::ToiletFatGuy, CharacterVariation::PlonkoEventDefault},
        {EnemyType::ToiletMedium, CharacterVariation::PlonkoEventSpider},
        {EnemyType::ToiletHeavy, CharacterVariation::PlonkoEventSpider},
        {EnemyType::ToiletElite, CharacterVariation::PlonkoEventFlyable},
        {EnemyType::ToiletEliteFatGuy, CharacterVariation::PlonkoEventFlyable},
        {EnemyType::BunnyBlueVerryLight, CharacterVariation::Default},
        {EnemyType::BunnyPinkLight, CharacterVariation::Default},
        {EnemyType::CatMedium, CharacterVariation::Default},
        {EnemyType::DuckHeavy, CharacterVariation::Default},
        {EnemyType::BrenkoBrownEliteFatGuy, CharacterVariation::Default},
        {EnemyType::BrenkoYellowFatGuy, CharacterVariation::Default},
        {EnemyType::WolfElite, CharacterVariation::Default},
    };
    std::string groups;
    for (const auto& [type, variation] : kinds) {
        // The enumerator's name is the spelling the wave file uses, and the leading spaces put the
        // entry under Groups.
        groups += "      - {Count: 1, Type: " + std::string(EnumName(type)) + ", PointDesignation: RightPointD}\n";
    }
    WriteContent("modes/grimhold/enemies/waves-first.yaml",
                 "baseNumber: 0\nWaves:\n  - Groups:\n" + groups + "  - Groups: [{Count: 1, Type: VeryLight}]\n");
    OpenFromMenu();
    Fight();
    // One enemy is asked for per row, so the list is complete at 14.
    ASSERT_TRUE(player.WaitUntil([&] { return Spawner().SpawnedEnemies().size() == kinds.size(); }, 30));
    for (const auto& [type, variation] : kinds) {
        const auto found =
            std::ranges::find_if(Spawner().SpawnedEnemies(), [&](const auto& enemy) { return enemy->Type() == type; });
        ASSERT_NE(found, Spawner().SpawnedEnemies().end()) << EnumName(type);
        EXPECT_EQ((*found)->EnemyVariation(), variation) << EnumName(type);
    }
}

}  // namespace tarvelo::grimhold
