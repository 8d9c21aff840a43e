/*
 * Wins the two events from start to end by walking, shopping and fighting, then shows that a
 * player who stands still loses. The wave tables say what is bought before a fight and where the
 * player waits; PlayWaves takes them in order through preparing, fighting, a duel if only the boss
 * is left, and closing the windows that follow. The order matters, as a won wave leaves the state
 * the next one starts from. During fights the fixture gathers which enemy variations rode a rope
 * and the slowest frame. The reward checks carry on from the last win.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/names.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/base/floor_shops.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/boss_weapons.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/character_movement.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/weapons/player_attacker.h"
#include "sandbox/scene/progress/object_access.h"
#include "services/unlocks/grimhold_event_reward.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

constexpr float PlayerZone = -7.5F;
constexpr float WeaponZone = -3.8F;
constexpr float Pedestal = 4;
constexpr float Ladder = 10;  // from the ground floor to the second

/// One wave of an event, and what the finger does before it.
struct Wave {
    const char* Label;
    bool HasBoss = false;
    bool BuysAGun = false;  // Base Wars only: at the pedestal, when it has one to sell
    // Upper limits, here and for health: buying stops early once the button is no longer shown.
    int GunLevels = 0;
    int HealthLevels = 0;
    float Post = 0;  // where the finger waits for it
};

// No purchases are listed, as Prepare skips the shops in this event and only mends the doors.
constexpr std::array Rescue{
    Wave{"walkers"}, Wave{"spiders"}, Wave{"flyers"},
    Wave{"all three and the toilet boss", true, false, 0, 0, -5},  // back, out of the beam's reach
};

// The values follow the order of the fields: boss, gun, gun levels, health levels. The last row
// therefore has a boss, tries the pedestal and asks for two levels of each. The post is left at 0
// throughout.
constexpr std::array BaseWars{
    Wave{"bunnies"},
    Wave{"bunnies and a rope", false, true, 1, 1},
    Wave{"cats", false, true, 1, 1},
    Wave{"a duck", false, true, 2, 2},
    Wave{"the bears, a wolf and Brenko", true, true, 2, 2},
};

constexpr std::string_view RescuedGirl = "d532f52b-53a4-4516-8400-e15b964a5180";
constexpr std::string_view Commando = "f81290fe-61f5-48ca-9164-94570f539923";

// Counts the entries instead of looking for one, so a reward granted twice shows up as 2.
int TimesUnlocked(std::string_view id) {
    const auto& ids = shell::CompositeMaster::Instance()->SessionProgressService().EventsGUIDsData().GUIDs;
    return static_cast<int>(std::ranges::count(ids, std::string(id)));
}

// The name also serves as the prefix of the shop row: a Revolver in hand leads to
// "RevolverRow/Buy".
std::string InHand() {
    return std::string(EnumName(Objects().Find<PlayerPresenter>()->Attacker().Weapon()->WeaponType()));
}

}  // namespace

class GrimholdEvents : public GrimholdPlay {
protected:
    /// From the menu's banner, as a player does: a video unlocks it, and "Play" opens it.
    void OpenFromBanner(const std::string& banner) {
        // The banner's name builds the paths of the controls: "Rescue" leads to
        // "RescueBanner/Accept" and "UnlockedTiles/Rescue". After the video the carousel is closed
        // and the event is reached again through the unlocked tiles, so that way in is covered
        // too.
        player.Open("Menu");
        player.Tap(banner);
        player.Wait(1.1);
        player.Tap("Unlock Now");
        WatchAd(player);
        player.Wait(1.5);
        ASSERT_EQ(player.Read(banner + "Banner/Accept"), "Play");
        player.Tap("CloseCarousel");
        player.Tap("UnlockedButton");
        player.Wait(0.5);
        player.Tap("UnlockedTiles/" + banner);
        player.Wait(0.6);
        player.Tap(banner + "Banner/Accept");
        ASSERT_TRUE(player.WaitUntil([] { return Scenes().ActiveName() == "Grimhold"; }, 3));
        player.Wait(1);
    }

    std::set<CharacterVariation> carried;  // the variations seen on a rope or a fly path
    float worstFrame = 0;                  // wall-clock milliseconds of the dearest frame in a fight

    void TapWhileShown(const std::string& button, int times) {
        // Asked again before each tap, since a tap may take the button away, and a hidden one must
        // not be tapped.
        for (int i = 0; i < times && player.IsShown(button); ++i) {
            player.Tap(button);
            player.Wait(0.1);
        }
    }

    /// Health first: a finger that can last out the boss's throws can outshoot it.
    void ShopFor(const Wave& wave, float post) {
        if (wave.HealthLevels > 0) {
            ASSERT_TRUE(WalkTo(PlayerZone));
            player.Wait(0.5);
            TapWhileShown("HealthRow/Buy", wave.HealthLevels);
        }
        if (wave.BuysAGun) {
            ASSERT_TRUE(WalkTo(Pedestal));
            player.Wait(0.7);
            // The pedestal may have nothing to sell, which is no failure: the wave is then fought
            // with the gun already carried.
            if (player.IsShown("UnlockButton")) player.Tap("UnlockButton");
            player.Wait(0.2);
        }
        if (wave.GunLevels > 0) {
            ASSERT_TRUE(WalkTo(WeaponZone));
            player.Wait(0.5);
            // The gun is read here, after the pedestal, so the levels go to whichever one is in
            // hand after a purchase.
            TapWhileShown(InHand() + "Row/Buy", wave.GunLevels);
        }
        // Comes last because it also brings the player to his post.
        RepairGroundDoors(post);
    }

    // Counts the floors that are active; the base lists those not yet built as well.
    static int BuiltFloors() {
        int built = 0;
        for (const auto& floor : Root().Base()->Floors()) built += floor->Object().IsActive() ? 1 : 0;
        return built;
    }

    /// With only the boss left: at the ladder, firing, and up or down it as each attack comes, so that the beam or
    /// the ball finds the floor he has left.
    void DuelTheBoss() {
        // Held for the whole duel, so that alive() can tell both a dead boss and one that has left
        // the scene.
        const Ref<BossPresenter> boss = Spawner().Boss();
        if (!WalkTo(Ladder, 6, 0.2F)) return;
        bool wasComing = false;
        Ref<ProjectilePresenter> ball;
        const auto alive = [&] { return boss && boss->StatsValue().IsAlive() && Hero().StatsValue().IsAlive(); };
        // The duel also ends when another enemy appears, which hands control back to the kiting.
        // The 150 seconds count the pauses of 0.05 and leave out the time spent on the ladder.
        for (double waited = 0; waited < 150 && alive() && EnemiesAlive().empty(); waited += 0.05) {
            // The beam takes aim as the wind-up starts, the ball as it leaves the hand.
            const bool coming = boss->Type() == EnemyType::ToiletBoss
                                    ? boss->GetAnimator().CurrentState() == AnimationStates::PrepareAttack
                                    : Find<ProjectilePresenter>() && Find<ProjectilePresenter>() != ball;
            // Remembering the ball makes one throw count once: on the next pass the same ball is
            // no longer news, and a different one is.
            if (boss->Type() != EnemyType::ToiletBoss && coming) ball = Find<ProjectilePresenter>();
            // Acts on the start of an attack only. The beam's wind-up lasts over many passes, and
            // without this he would go up and down again during the same one.
            if (coming && !wasComing) {
                // A height under 1 means the ground floor, so he climbs; from anywhere higher he
                // goes down.
                const bool up = HeroPosition().Y < 1;
                HoldStick({0, up ? 1.0F : -1.0F});
                (void)player.WaitUntil(
                    [&] {
                        // A death on either side ends the wait at once, rather than after the full
                        // 6 seconds.
                        return !alive() || (up ? Hero().Movement().CurrentState() == MovementStates::OnLadderTop
                                               : HeroPosition().Y < 0.1F);
                    },
                    6);
                ReleaseStick();
                // Back to the foot of the ladder, so that the next attack can be answered with a
                // climb.
                if (!up) WalkTo(Ladder, 2, 0.2F);
            }
            wasComing = coming;
            player.Wait(0.05);
        }
    }

    void ClimbDown() {
        // The ladder can only be taken near its own x, hence the narrow tolerance of 0.2 before
        // the stick goes down.
        ASSERT_TRUE(WalkTo(Ladder, 6, 0.2F));
        HoldStick({0, -1});
        EXPECT_TRUE(player.WaitUntil([] { return HeroPosition().Y < 0.1F; }, 8));
        ReleaseStick();
    }

    /// Between waves: the shops in Base Wars, the doors mended, and to the post.
    void Prepare(const Wave& wave, bool isRescue, float post) {
        if (isRescue) {
            RepairGroundDoors(post);
        } else {
            ShopFor(wave, post);
        }
    }

    /// Plays the first `count` waves of an event one by one, all of them if it is not given.
    template <std::size_t N>
    void PlayWaves(const std::array<Wave, N>& waves, bool isRescue, std::size_t count = N) {
        // A count of 0 plays nothing, which leaves the event at its first wave; a count above N is
        // not allowed by the span.
        for (const Wave& wave : std::span(waves).first(count)) {
            SCOPED_TRACE(wave.Label);
            Prepare(wave, isRescue, wave.Post);
            // Counted just before the fight, so that the growth checked afterwards comes from the
            // win.
            const int floors = BuiltFloors();
            Fight();
            bool bossCame = false;
            ASSERT_TRUE(KiteUntilTheWaveEnds(240,
                                             [&] {
                                                 // Remembered once seen, as the spawner may have no
                                                 // boss to show by the time the wave is over.
                                                 bossCame = bossCame || static_cast<bool>(Spawner().Boss());
                                                 for (const Ref<EnemyPresenter>& enemy : EnemiesAlive()) {
                                                     // Looked at throughout the fight, because an enemy
                                                     // is on a rope for a part of its way only.
                                                     if (enemy->Movement().IsOnRope())
                                                         carried.insert(enemy->EnemyVariation());
                                                 }
                                                 // Runs inside the kiting's own callback, so the
                                                 // kiting stands still until the duel returns.
                                                 if (EnemiesAlive().empty() && Spawner().Boss()) DuelTheBoss();
                                             }))
                << "fallen, with " << EnemiesAlive().size() << " enemies left"
                << (Spawner().Boss() ? " and the boss at " + std::to_string(Spawner().Boss()->StatsValue().Health())
                                     : "")
                << ", at x " << HeroPosition().X << " y " << HeroPosition().Y << " with " << InHand() << " and "
                << Wallet() << " coins";
            if (wave.HasBoss) {
                EXPECT_TRUE(bossCame) << "the boss came, and fell";
            }
            worstFrame = std::max(worstFrame, WorstFrameOfTheFight());
            RecordProperty("worst_fight_frame_ms", std::to_string(worstFrame));
            player.Wait(2.5);
            // Compares addresses, so it is the event's last wave that ends here, not the last of a
            // shorter count. What follows an event's end is left on the screen for the test to
            // deal with.
            if (&wave == &waves.back()) {
                if (Hero().Movement().CurrentState() != MovementStates::OnGround)
                    ClimbDown();  // where the duel left him
                return;
            }
            if (isRescue) {
                EXPECT_EQ(BuiltFloors(), floors + 1) << "each won wave but the last adds a floor";
            }
            // Neither the offer nor the ad is certain to come, so both are closed only if shown;
            // left open, they would cover the controls needed for the next wave.
            if (player.IsShown("RefuseButton")) player.Tap("RefuseButton");
            player.Wait(0.5);
            if (IsAdShown()) CloseAd(player);
        }
    }
};

TEST_F(GrimholdEvents, EveryWaveOfTheRescueIsWonAndItEndsWithTheGirlOutOfHerCage) {
    OpenFromBanner("Rescue");
    ASSERT_EQ(Hero().Type(), shell::PlayerType::CameraMen);
    EXPECT_EQ(InHand(), "CameramenWeapon");
    EXPECT_FALSE(player.IsShown("WalletText"));
    PlayWaves(Rescue, true);
    // A failed ASSERT inside PlayWaves returns from that helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(carried.contains(CharacterVariation::PlonkoEventSpider)) << "spiders ride the ropes";
    EXPECT_TRUE(carried.contains(CharacterVariation::PlonkoEventFlyable)) << "flyers the fly path";
    EXPECT_FALSE(carried.contains(CharacterVariation::PlonkoEventDefault)) << "walkers neither";

    const auto reward = Objects().Find<services::GrimholdEventRewardPresenter>();
    ASSERT_TRUE(reward);
    const Ref<services::CagedManPresenter> cage =
        reward->Object().Find("Cage")->GetComponent<services::CagedManPresenter>();
    EXPECT_TRUE(cage->Object().IsActive());
    ASSERT_TRUE(player.WaitUntil([&] { return reward->Object().Find("Key")->IsActive(); }, 8));
    player.Wait(1.5);
    // Stops 2.5 short of the cage, so the key is seen to be in hand before the stick pushes him on
    // and the opening starts.
    ASSERT_TRUE(WalkTo(cage->Object().Position().X - 2.5F, 30, 0.3F));
    EXPECT_TRUE(Hero().HasKey());
    HoldStick({1, 0});
    ASSERT_TRUE(player.WaitUntil([&] { return cage->IsOpening(); }, 3));
    ReleaseStick();
    EXPECT_TRUE(player.WaitUntil([&] { return cage->IsReleased(); }, 6)) << "she dances";
    EXPECT_EQ(TimesUnlocked(RescuedGirl), 1);
    ASSERT_TRUE(player.WaitUntil([this] { return player.IsShown("She joins your sandbox!"); }, 3));
    player.Tap("Menu");
    player.Wait(1.5);
    if (IsAdShown()) CloseAd(player);
    player.Open("Sandbox");
    EXPECT_TRUE(Objects().Find<sandbox::ObjectAccess>()->IsUnlocked(std::string(RescuedGirl)))
        << "she is in the library";
}

TEST_F(GrimholdEvents, ASpiderHangsUnderTheRopeThatCarriesItAndStandsOnItsFeetAgainAtTheTop) {
    OpenFromBanner("Rescue");
    // One wave, the walkers, is won first, so that Rescue[1] with its spiders is next.
    PlayWaves(Rescue, true, 1);
    if (HasFatalFailure()) return;
    Prepare(Rescue[1], true, 0);
    Fight();
    Ref<EnemyPresenter> spider;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            for (const Ref<EnemyPresenter>& enemy : EnemiesAlive()) {
                if (enemy->Movement().IsOnRope() && enemy->EnemyVariation() == CharacterVariation::PlonkoEventSpider)
                    spider = enemy;
            }
            return static_cast<bool>(spider);
        },
        20));
    const Ref<GameObject> model = spider->Object().Find("Figure");
    // A little more than the second the lowering takes. The spider must still be on the rope
    // afterwards, or the height below would be read too late.
    player.Wait(1.1);
    ASSERT_TRUE(spider->Movement().IsOnRope());
    EXPECT_NEAR(model->LocalPosition().Y, -0.7F, 0.01F) << "lowered over a second";
    ASSERT_TRUE(player.WaitUntil([&] { return !spider->Movement().IsOnRope(); }, 15));
    // A single frame, so a slow rise back to its feet would fail the check.
    player.RunFrames(1);
    EXPECT_FLOAT_EQ(model->LocalPosition().Y, 0) << "on its feet at once";
    for (const Ref<EnemyPresenter>& enemy : EnemiesAlive()) {
        if (enemy->EnemyVariation() == CharacterVariation::PlonkoEventDefault) {
            EXPECT_FLOAT_EQ(enemy->Object().Find("Figure")->LocalPosition().Y, 0) << "walkers never hang";
        }
    }
}

TEST_F(GrimholdEvents, EveryWaveOfBaseWarsIsWonByTheGuardUpToBrenko) {
    OpenFromBanner("BaseWars");
    ASSERT_EQ(Hero().Type(), shell::PlayerType::SecurityGuard);
    EXPECT_EQ(Root().Base()->Type(), BaseType::GorvakBaseFirst);
    PlayWaves(BaseWars, false);
    if (HasFatalFailure()) return;
    // Winning the last wave puts the event's day back to 0, while the main mode's count of days
    // has not moved.
    EXPECT_EQ(Master().SessionProgressService().BrenkoWarsEventData().GameStateData->CurrentDay, 0) << "from day 1";
    EXPECT_EQ(Master().SessionProgressService().GrimholdZData().GameStateData->AllDays, 0) << "the normal record";

    // Out through the exit, twice: the window, and the commando once.
    player.Wait(2.5);
    ASSERT_TRUE(WalkTo(38.6F, 30, 0.3F));
    HoldStick({1, 0});
    ASSERT_TRUE(player.WaitUntil([this] { return player.IsShown("The commando joins your sandbox!"); }, 3));
    ReleaseStick();
    EXPECT_EQ(TimesUnlocked(Commando), 1);
    player.Tap("Menu");
    player.Wait(1.5);
    if (IsAdShown()) CloseAd(player);
    player.Open("Sandbox");
    EXPECT_TRUE(Objects().Find<sandbox::ObjectAccess>()->IsUnlocked(std::string(Commando))) << "he is in the library";
}

}  // namespace tarvelo::grimhold

namespace tarvelo::grimhold {

/// Every wave of both events, reached by the finger that wins those before it, is lost by one that shops and mends
/// as it does, then presses the fight button and stands in the middle of the ground floor.
struct UntouchedWave {
    const char* Event;
    // Counted from zero, and so also the number of waves to win first: "BaseWars" with 3 wins
    // waves 0, 1 and 2 and then stands still in the duck's.
    std::size_t Wave;
};

class GrimholdEventsUntouched : public GrimholdEvents, public ::testing::WithParamInterface<UntouchedWave> {};

TEST_P(GrimholdEventsUntouched, StandingStillThePlayerFalls) {
    // Compared as a string_view because Event is a plain pointer, and == on two of those would
    // compare addresses.
    const bool isRescue = std::string_view(GetParam().Event) == "Rescue";
    OpenFromBanner(GetParam().Event);
    if (isRescue) {
        PlayWaves(Rescue, true, GetParam().Wave);
        // The post is 0 here whatever the table says; the last rescue wave would otherwise be met
        // from -5, out of the beam's reach.
        Prepare(Rescue.at(GetParam().Wave), true, 0);
    } else {
        PlayWaves(BaseWars, false, GetParam().Wave);
        Prepare(BaseWars.at(GetParam().Wave), false, 0);
    }
    if (HasFatalFailure()) return;
    ASSERT_TRUE(player.IsShown("FightButton"));
    Fight();
    // Ends on a fall or on a wave that is over, and the check below then tells which it was.
    EXPECT_TRUE(player.WaitUntil([] { return !Hero().StatsValue().IsAlive() || !Days().IsPredicatedStarted(); }, 240));
    EXPECT_FALSE(Hero().StatsValue().IsAlive())
        << "he falls, with " << EnemiesAlive().size() << " enemies left" << (Spawner().Boss() ? " and the boss" : "");
}

// One entry for each row of the two tables, four and five; a wave added there needs an entry here.
// The names come out as Rescue0 to BaseWars4, unique and made of letters and digits, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Events, GrimholdEventsUntouched,
    ::testing::Values(UntouchedWave{"Rescue", 0}, UntouchedWave{"Rescue", 1}, UntouchedWave{"Rescue", 2},
                      UntouchedWave{"Rescue", 3}, UntouchedWave{"BaseWars", 0}, UntouchedWave{"BaseWars", 1},
                      UntouchedWave{"BaseWars", 2}, UntouchedWave{"BaseWars", 3}, UntouchedWave{"BaseWars", 4}),
    [](const auto& info) { return std::string(info.param.Event) + std::to_string(info.param.Wave); });

}  // namespace tarvelo::grimhold
