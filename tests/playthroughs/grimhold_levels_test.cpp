#include <gmock/gmock.h>

#include <array>
#include <string>

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/names.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/weapons/player_attacker.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// Where the ground floor's shops stand.
constexpr float PlayerZone = -7.5F;
constexpr float WeaponZone = -3.8F;
constexpr float Pedestal = 2.6F;
constexpr float Post = 0;  // where the finger waits for a wave

/// One day of the five bases, and what the finger does before its fight.
struct Day {
    const char* Label;
    BaseType Base;
    bool IsFight = true;
    bool BuysAGun = false;  // at the pedestal, when it has one to sell and the wallet can pay: up to the drone, as
                            // a later gun would take the place of the machine gun, which is upgraded by then
    int GunLevels = 0;      // of the gun in hand, as far as the wallet goes
    int HealthLevels = 0;
};

using enum BaseType;

// Repairing the ground floor's doors comes last, on the way to the post: a right door is reached past the second
// floor's shop, which takes whatever is left in the wallet until that floor stands.
constexpr std::array FiveBases{
    Day{"day 1", FirstBase, true, true, 0, 0},    Day{"day 2", FirstBase, true, true, 0, 0},
    Day{"day 3", FirstBase, true, true, 0, 0},    Day{"day 4", FirstBase, false},
    Day{"day 5", FirstBase, true, true, 0, 0},    Day{"day 6", FirstBase, true, true, 0, 0},
    Day{"day 7", FirstBase, true, true, 0, 0},    Day{"day 8", SecondBase, true, true, 2, 2},
    Day{"day 9", SecondBase, true, true, 2, 2},   Day{"day 10", SecondBase, true, true, 2, 2},
    Day{"day 11", SecondBase, true, true, 2, 2},  Day{"day 12", SecondBase, true, true, 2, 2},
    Day{"day 13", SecondBase, true, true, 2, 2},  Day{"day 14", ThirdBase, true, true, 2, 2},
    Day{"day 15", ThirdBase, true, false, 2, 2},  Day{"day 16", ThirdBase, true, false, 2, 2},
    Day{"day 17", ThirdBase, true, false, 2, 2},  Day{"day 18", ThirdBase, true, false, 2, 2},
    Day{"day 19", ThirdBase, true, false, 2, 2},  Day{"day 20", ThirdBase, true, false, 2, 2},
    Day{"day 21", FourthBase, true, false, 2, 2}, Day{"day 22", FourthBase, true, false, 2, 2},
    Day{"day 23", FourthBase, true, false, 2, 2}, Day{"day 24", FourthBase, true, false, 2, 2},
    Day{"day 25", FourthBase, true, false, 2, 2}, Day{"day 26", FourthBase, true, false, 2, 2},
    Day{"day 27", FourthBase, true, false, 2, 2}, Day{"day 28", FifhtBase, true, false, 2, 2},
    Day{"day 29", FifhtBase, true, false, 2, 2},  Day{"day 30", FifhtBase, true, false, 2, 2},
    Day{"day 31", FifhtBase, true, false, 2, 2},  Day{"day 32", FifhtBase, true, false, 2, 2},
    Day{"day 33", FifhtBase, true, false, 2, 2},  Day{"day 34", FifhtBase, true, false, 2, 2},
    Day{"day 35", FifhtBase, true, false, 2, 2},
};

bool IsColour(Color colour, unsigned rgb) {
    const auto near = [](float channel, unsigned value) {
        return std::abs(channel - static_cast<float>(value) / 255) < 0.01F;
    };
    return near(colour.R, rgb >> 16 & 0xFFU) && near(colour.G, rgb >> 8 & 0xFFU) && near(colour.B, rgb & 0xFFU);
}

shell::DayType SlotShows(int slot) { return Objects().Find<HUDPresenter>()->GetCalendar().Days().at(slot)->Shown(); }

std::string InHand() {
    return std::string(EnumName(Objects().Find<PlayerPresenter>()->Attacker().Weapon()->WeaponType()));
}

}  // namespace

class GrimholdBases : public GrimholdPlay {
protected:
    void TapWhileShown(const std::string& button, int times) {
        for (int i = 0; i < times && player.IsShown(button); ++i) {
            player.Tap(button);
            player.Wait(0.1);
        }
    }

    void ShopFor(const Day& day) {
        if (day.BuysAGun) {
            ASSERT_TRUE(WalkTo(Pedestal));
            player.Wait(0.7);
            if (player.IsShown("UnlockButton")) player.Tap("UnlockButton");
            player.Wait(0.2);
        }
        if (day.GunLevels > 0) {
            ASSERT_TRUE(WalkTo(WeaponZone));
            player.Wait(0.5);
            TapWhileShown(InHand() + "Row/Buy", day.GunLevels);
        }
        if (day.HealthLevels > 0) {
            ASSERT_TRUE(WalkTo(PlayerZone));
            player.Wait(0.5);
            TapWhileShown("HealthRow/Buy", day.HealthLevels);
            TapWhileShown("SpeedRow/Buy", day.HealthLevels);  // what is left goes into speed
        }
        RepairGroundDoors(Post);
    }
};

TEST_F(GrimholdBases, EveryWaveOfTheFiveBasesIsWonWithTheStickAndThenTheDaysGoOnPastThem) {
    OpenFromMenu(true);  // the tutorial's own play-through follows its arrows
    float worstFrame = 0;
    for (const Day& day : FiveBases) {
        SCOPED_TRACE(day.Label);
        if (!day.IsFight) continue;  // it passed with its reward as the day before ended
        ASSERT_EQ(player.Read("DayText"), day.Label);
        ASSERT_EQ(Root().Base()->Type(), day.Base);
        if (std::string_view(day.Label) == "day 5") {
            const auto& slots = Objects().Find<HUDPresenter>()->GetCalendar().Days();
            EXPECT_TRUE(IsColour(slots[4]->BackColor(), 0xffd23f)) << "today sits in the fifth slot";
            EXPECT_TRUE(IsColour(slots[3]->BackColor(), 0x5fbf5a)) << "the day before it, survived";
        }
        if (std::string_view(day.Label) == "day 6") {
            EXPECT_EQ(SlotShows(2), shell::DayType::Scav) << "from the fourth slot to the third";
        }
        ShopFor(day);
        const int before = Wallet();
        Fight();
        ASSERT_TRUE(KiteUntilTheWaveEnds()) << "fallen, at " << Wallet() << " coins with " << InHand();
        worstFrame = std::max(worstFrame, WorstFrameOfTheFight());
        player.Wait(2.5);
        const bool isLast = Days().Current().States().empty() || Record().GameStateData->CurrentDay == 0;
        if (!isLast) {
            // The day's reward and every coin of the wave; a looting day after it pays its own at once.
            const int looting = day.Label == std::string_view("day 3") ? 35 : 0;
            EXPECT_EQ(Wallet(), before + Days().CoinsReward() + looting);
            player.Tap("RefuseButton");
            player.Wait(0.5);
            if (IsAdShown()) CloseAd(player);
            continue;
        }
        // The base is won: the way out, and the next base.
        player.Wait(0.5);
        player.Tap("NextButton");
        player.Wait(0.5);
        player.Tap("RefuseButton");
        player.Wait(0.5);
        if (IsAdShown()) CloseAd(player);
        const shell::GrimholdZData stored = Master().SessionProgressService().GrimholdZData();
        EXPECT_EQ(stored.ProgressData->WaveNumber, 0);
        EXPECT_TRUE(stored.BaseData->FloorDatas.empty()) << "fresh records for the next base, stored at once";
        const Ref<CompositeRoot> old = Objects().Find<CompositeRoot>();
        ASSERT_TRUE(WalkOut());
        player.Wait(1);
        EXPECT_TRUE(old) << "the reload waits a moment";
        player.Wait(1);
        ASSERT_FALSE(old);
        player.Wait(1);
    }
    // Wall-clock milliseconds, which other work on the machine inflates: recorded, not asserted.
    RecordProperty("worst_fight_frame_ms", std::to_string(worstFrame));

    // Past the fifth base: a base drawn at random, the last list of waves, and its endless days.
    EXPECT_EQ(Record().ProgressData->BaseNumber, 5);
    EXPECT_EQ(player.Read("DayText"), "day 36");
    EXPECT_EQ(Days().Current().States().size(), 8U) << "a day for each wave of the last list";
    ShopFor(Day{"day 36", Root().Base()->Type(), true, false, 1, 1});
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    player.Wait(2.5);
    player.Tap("RefuseButton");
    player.Wait(0.5);
    if (IsAdShown()) CloseAd(player);
    const int wallet = Wallet();
    const std::size_t doors = Record().DoorsData->Doors.size();
    player.Wait(2.5);  // a periodic write
    player.Restart();
    OpenFromMenu();
    EXPECT_EQ(player.Read("DayText"), "day 37");
    EXPECT_EQ(Wallet(), wallet);
    EXPECT_GE(Record().DoorsData->Doors.size(), doors) << "records kept, and those another base needs added";
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
}

TEST_F(GrimholdBases, PressingOnlyTheFightButtonThePlayerFallsBeforeTheFirstBasesLastDay) {
    OpenFromMenu();
    bool fallen = false;
    for (int day = 0; day < 7 && !fallen; ++day) {
        if (!player.IsShown("FightButton")) break;
        Fight();
        fallen =
            player.WaitUntil([] { return !Hero().StatsValue().IsAlive() || !Days().IsPredicatedStarted(); }, 150) &&
            !Hero().StatsValue().IsAlive();
        if (fallen) break;
        EXPECT_LT(Record().GameStateData->CurrentDay, 6) << "still standing on the last day";
        player.Wait(2.5);
        player.Tap("RefuseButton");
        player.Wait(0.5);
        if (IsAdShown()) CloseAd(player);
    }
    EXPECT_TRUE(fallen);
    EXPECT_LT(Record().GameStateData->CurrentDay, 6) << "before the last day";
}

}  // namespace tarvelo::grimhold
