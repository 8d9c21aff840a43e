/*
 * Plays out injuries in the sandbox and checks what they leave behind: health, opened layers,
 * effects, coins and debris. A test places a man or a prop, strikes, burns, freezes or throws it,
 * and waits until the effect is due. Coins fly before they count, so balances are read after a
 * wait. They start from 200 and grow by one for a paid blow and by a fixed reward for a kill.
 */
#include <gmock/gmock.h>

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/carving.h"
#include "engine/render/atlas.h"
#include "sandbox/characters/gore/character_destruction_part.h"
#include "sandbox/characters/gore/splat.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/items/destruction/obstacle_destructible_part.h"
#include "sandbox/scene/spawning/pool.h"
#include "shell/coins/coin_presenter.h"
#include "shell/coins/coins_service.h"
#include "support/damage_play.h"

namespace tarvelo::sandbox {
namespace {

using namespace engine;
using enum CharacterBoneType;

constexpr int KillReward = 5;

/// At a point in the units of the sprite's body.
bool IsOpenAt(CarvableSprite& layer, Vec2 point) {
    // The point becomes a share of the layer's box, and the height is flipped because pixel rows
    // run downwards. Shares of (0.25, 0.75) in a picture of 40 by 80 give column 10, row 20. The
    // point must lie inside the box; a pixel with alpha 0 is open.
    const Pixmap& pixels = layer.OwnPixels().Pixels();
    const Vec2 share = (point - layer.LocalBounds().Min) / layer.Size();
    return pixels.At(static_cast<int>(share.X * pixels.Width), static_cast<int>((1 - share.Y) * pixels.Height)).A == 0;
}

TEST_F(DamagePlay, BlowsOpenTheTorsoWhereTheyLandFacingEitherWay) {
    const Vec2 wound{0.15F, 0.2F};
    for (const float side : {1.0F, -1.0F}) {
        SCOPED_TRACE(side);
        // The two men stand 6 apart, so the second round does not meet the first man.
        const Ref<Character> man = StandMan(3 * side);
        man->LookAt(side);
        player.Wait(0.5);
        GameObject& chest = Body(*man, BodyUp);
        ASSERT_EQ(Sign(chest.Right().X), side);
        const int coins = Coins();

        // The wound is given in the units of the chest, so the same values must open the same spot
        // when the man is mirrored.
        Strike(chest, 10, wound);
        EXPECT_EQ(Health(*man).Health(), 90);
        // The blow tints the skin for a moment; half a second later it must be plain white again.
        EXPECT_LT(Layer(chest, "Skin").Tint().G, 0.5F);
        EXPECT_TRUE(Shows(chest, "blood-burst"));
        EXPECT_TRUE(Shows(chest, "blood-stream"));
        EXPECT_GT(chest.Find("blood-stream")->Right().X * -side, 0.9F) << "it spurts out of the chest, not the back";
        EXPECT_TRUE(IsOpenAt(Layer(chest, "Skin"), wound));
        // The mirrored spot stays closed, which would fail if the cut ignored the way he faces.
        EXPECT_FALSE(IsOpenAt(Layer(chest, "Skin"), {-wound.X, wound.Y}));
        EXPECT_TRUE(chest.Find("MeatSkin")->IsActive());
        EXPECT_FALSE(chest.Find("Bone")->IsActive());

        player.Wait(0.5);
        EXPECT_EQ(Layer(chest, "Skin").Tint(), Color::White());
        // The first blow opened the skin and showed the flesh; a second at the same spot goes one
        // layer deeper and shows the bone.
        Strike(chest, 10, wound);
        EXPECT_TRUE(IsOpenAt(Layer(chest, "MeatSkin"), wound));
        EXPECT_TRUE(chest.Find("Bone")->IsActive());

        player.Wait(3);
        EXPECT_EQ(Coins(), coins + 2);
        EXPECT_GT(Count<Splat>(), 0);
        EXPECT_TRUE(Stands(*man));
    }
}

TEST_F(DamagePlay, ALostLimbSpurtsKillsAndPaysTheRewardOnce) {
    const Ref<Character> man = StandMan();
    GameObject& arm = Body(*man, FrontArmUp);
    Strike(arm, 25, {0, -0.2F});
    EXPECT_TRUE(IsIntact(*man));

    // Two blows of 25 take the arm off, where the first alone left the man whole.
    Strike(arm, 25, {0, -0.2F});
    EXPECT_TRUE(man->IsDead());
    EXPECT_TRUE(Shows(arm, "blood-fountain"));
    EXPECT_EQ(arm.Tag(), "Dead");
    player.Wait(0.5);
    EXPECT_GT((arm.Position() - Chest(*man)).Length(), 1);

    Strike(Body(*man, BackLegDown), 50, {0, -0.2F});
    EXPECT_EQ(Body(*man, BackLegDown).Tag(), "Dead");
    player.Wait(3);
    // The two blows to the living man pay one coin each. The leg lost by the corpse adds neither a
    // coin nor a second reward.
    EXPECT_EQ(Coins(), 200 + 2 + KillReward);
}

TEST_F(DamagePlay, ACorpseStaysLimpFadesAndFreesItsPlace) {
    const Ref<Character> man = Spawn("Man", {0, -7})->GetComponent<Character>();
    OpenPageOf("Man");
    ASSERT_THAT(player.Read("CategoryName"), ::testing::EndsWith("(1/10)"));
    const Ref<CarvableSprite> skin = Layer(Body(*man, BodyUp), "Skin");
    const double death = Time().Now(TimeBase::Game);
    // Waits until a given age of the corpse, counted from its death, so the time spent on the drag
    // does not shift the later checks.
    const auto waitUntil = [&](double age) { player.Wait(death + age - Time().Now(TimeBase::Game)); };
    Hurt(Body(*man, BodyUp), 100, DamageType::Chemical);

    waitUntil(2);
    const Vec2 from = Chest(*man);
    player.Drag(player.ToScreen(from), player.ToScreen(from + Vec2{3, 2}), 0.8);
    waitUntil(4.9);
    EXPECT_GT(Chest(*man).X, from.X + 2);
    // Lifted by 2 and let go, the body must drop back to the ground instead of standing or
    // hanging.
    EXPECT_LT(Chest(*man).Y, GroundY + 1);
    EXPECT_EQ(skin->Alpha(), 1);

    waitUntil(6);
    // The corpse is opaque at 4.9 seconds, partly faded at 6 and gone by 7.1, when its place in
    // the count is free again.
    EXPECT_THAT(skin->Alpha(), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(0.6F)));
    waitUntil(7.1);
    EXPECT_FALSE(man);
    EXPECT_THAT(player.Read("CategoryName"), ::testing::EndsWith("(0/10)"));
}

TEST_F(DamagePlay, AControlledClimberDropsWhenKilled) {
    const Ref<Character> man = StandMan(7.95F);
    TakeControl(*man);
    player.HoldKey(Key::W, 1);
    player.Wait(0.5);
    // Makes sure he really is up there, or the fall checked below would prove nothing.
    ASSERT_GT(Chest(*man).Y, GroundY + 3);

    // Even a damage of 1 is enough when it lands on the head.
    Strike(Body(*man, Head), 1, {0, 0.4F});
    player.Wait(3);
    EXPECT_LT(Chest(*man).Y, GroundY + 1);
    EXPECT_FALSE(player.IsShown("MoveJoystick"));
}

TEST_F(DamagePlay, LavaBurnsEveryHalfSecondAndWaterPutsItOut) {
    const Ref<Character> man = DropMan(PoolX("Lava"), 1.04F);
    GameObject& shin = Body(*man, FrontLegDown);
    const Ref<PhysicleMaterialsHandler> handler = shin.GetComponent<PhysicleMaterialsHandler>();
    player.Wait(0.25);
    EXPECT_EQ(handler->State(), PhysStateType::Burning);
    EXPECT_TRUE(Shows(shin, "flames"));

    // Taken after the first harm of the entry, so that the later differences hold the regular
    // ticks alone.
    const int afterEntry = Health(*man).Health();
    player.Wait(0.15);
    // The readings come 0.15, 0.45 and 0.95 seconds after this value was taken and must show no
    // tick, one and two.
    EXPECT_EQ(Health(*man).Health(), afterEntry);
    player.Wait(0.3);
    const int tick = afterEntry - Health(*man).Health();
    EXPECT_GT(tick, 0);
    player.Wait(0.5);
    EXPECT_EQ(Health(*man).Health(), afterEntry - 2 * tick);

    // Moves him sideways by the distance between the pools, keeping his height.
    man->Object().SetPosition(man->Object().Position() + Vec2{PoolX("Water") - PoolX("Lava"), 0});
    player.Wait(3);
    EXPECT_EQ(Health(*man).Health(), afterEntry - 2 * tick);
    EXPECT_EQ(handler->State(), PhysStateType::Normal);
    EXPECT_FALSE(Shows(man->Object(), "flames"));
}

TEST_F(DamagePlay, FrostSlowsAWalkerToATenthAndThenShattersALeg) {
    const Ref<Character> man = StandMan(PoolX("Cold") - 5);
    TakeControl(*man);
    const auto pace = [&](double seconds) {
        const float from = Chest(*man).X;
        player.Wait(seconds);
        return (Chest(*man).X - from) / seconds;
    };
    // The key stays down for the rest of the test, so any loss of pace comes from the cold.
    Input().ReportKey(Key::D, true);
    // Lets him get up to speed before the full pace is measured.
    player.Wait(0.3);
    const double fullPace = pace(0.3);
    ASSERT_TRUE(player.WaitUntil([&] { return Shows(man->Object(), "rime"); }, 2));
    player.Wait(0.3);
    EXPECT_NEAR(pace(1.5) / fullPace, 0.1, 0.03);

    ASSERT_TRUE(player.WaitUntil([&] { return man->IsDead(); }, 8));
    EXPECT_GE(Count<CharacterDestructionPart>(), 4);
    player.Wait(15);
    EXPECT_EQ(Count<CharacterDestructionPart>(), 0);
}

TEST_F(DamagePlay, AThrownCrateBreaksIntoShardsThatFadeButMetalDoesNot) {
    const auto hurl = [&](const std::string& item) {
        const Ref<GameObject> prop = Spawn(item, {0, -2});
        const Vec2 grip = player.ToScreen(prop->Position());
        // Screen heights grow downwards, so this hurls the prop at the floor.
        player.Drag(grip, grip + Vec2{100, 360}, 0.2);
        player.Wait(0.4);
        return prop;
    };
    GiveCoins(100);
    hurl("Crate");
    EXPECT_GE(Count<ObstacleDestructiblePart>(), 5);
    EXPECT_TRUE(std::ranges::any_of(Objects().FindAll<ObstacleDestructiblePart>(),
                                    [](auto shard) { return std::abs(shard->Object().Angle()) > 30; }));
    // Drawn once before counting, so that the shards' pictures have their regions in the atlas.
    player.Engine().Draw();
    const int regions = Textures().RegionCount();
    const int shards = Count<ObstacleDestructiblePart>();
    player.Wait(4.5);
    EXPECT_EQ(Count<ObstacleDestructiblePart>(), 0);
    // Each shard must give back its own region when it goes, or the atlas would fill up with every
    // broken crate.
    EXPECT_EQ(Textures().RegionCount(), regions - shards);

    const Ref<GameObject> plate = hurl("Metal plate");
    player.Wait(5);
    EXPECT_TRUE(plate);
    EXPECT_EQ(Count<ObstacleDestructiblePart>(), 1);
}

TEST_F(DamagePlay, LeavingWhileCoinsFlyLosesNone) {
    // Taken before leaving, because the wallet is read again after the sandbox is gone.
    const Ref<shell::CoinsService> wallet = Services().CoinsService;
    Hurt(Body(*StandMan(), BodyUp), 100, DamageType::Fire);
    player.Wait(0.15);
    ASSERT_GT(Count<shell::CoinPresenter>(), 0);
    // The coins are still in the air and not yet in the balance, which is the moment to leave.
    ASSERT_EQ(Coins(), 200);

    player.Tap("Home");
    player.Wait(4);
    EXPECT_EQ(Count<Pool>(), 0);
    EXPECT_EQ(wallet->CoinsCount(), 200 + 1 + KillReward);
}

}  // namespace
}  // namespace tarvelo::sandbox
