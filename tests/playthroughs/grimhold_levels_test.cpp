#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

struct Day {
    const char* Label;
    bool IsFight;
    int Reward;  // that the wallet gains: the day's own, and the coins of its wave
};

// The first base, day by day. The last day's own reward waits for the next base's window.
// Coins: 3 for the lightest, 4 for a light one, 5 for a medium one.
constexpr std::array FirstBase{
    Day{"day 1", true, 20 + 5 * 3},
    Day{"day 2", true, 25 + 5 * 3 + 2 * 4},
    Day{"day 3", true, 30 + 4 * 4 + 4 * 3},
    Day{"day 4", false, 35},
    Day{"day 5", true, 40 + 6 * 4 + 3 * 5},
    Day{"day 6", true, 50 + 3 * 4 + 4 * 5},
    Day{"day 7", true, 3 * 5 + 4 * 4 + 5 * 3},
};

bool IsColour(Color colour, unsigned rgb) {
    const auto near = [](float channel, unsigned value) {
        return std::abs(channel - static_cast<float>(value) / 255) < 0.01F;
    };
    return near(colour.R, rgb >> 16 & 0xFFU) && near(colour.G, rgb >> 8 & 0xFFU) && near(colour.B, rgb & 0xFFU);
}

shell::DayType SlotShows(int slot) { return Objects().Find<HUDPresenter>()->GetCalendar().Days().at(slot)->Shown(); }

}  // namespace

TEST_F(GrimholdPlay, EveryWaveOfTheFirstBaseIsWonWithTheStickAndTheExitLeadsToTheNext) {
    OpenFromMenu();
    int wallet = 0;
    float worstFrame = 0;
    for (const Day& day : FirstBase) {
        SCOPED_TRACE(day.Label);
        if (!day.IsFight) continue;  // it passed with its reward as the day before ended
        ASSERT_EQ(player.Read("DayText"), day.Label);
        if (std::string_view(day.Label) >= "day 5") {
            const auto& slots = Objects().Find<HUDPresenter>()->GetCalendar().Days();
            EXPECT_TRUE(IsColour(slots[4]->BackColor(), 0xffd23f)) << "today sits in the fifth slot";
            EXPECT_TRUE(IsColour(slots[3]->BackColor(), 0x5fbf5a)) << "the day before it, survived";
        }
        if (std::string_view(day.Label) == "day 6") {
            EXPECT_EQ(SlotShows(2), shell::DayType::Scav) << "from the fourth slot to the third";
            EXPECT_EQ(SlotShows(1), shell::DayType::NewWeapon);
        }
        RepairGroundDoors(6);  // where the door is within reach
        Fight();
        ASSERT_TRUE(KiteUntilTheWaveEnds()) << "fallen";
        worstFrame = std::max(worstFrame, WorstFrameOfTheFight());
        ASSERT_TRUE(Hero().StatsValue().IsAlive());
        player.Wait(2.5);
        if (std::string_view(day.Label) != "day 3") {
            wallet += day.Reward;
        } else {
            wallet += day.Reward + FirstBase[3].Reward;  // and the scavenging day that follows at once
        }
        EXPECT_EQ(Wallet(), wallet);
        player.Tap("RefuseButton");
        player.Wait(0.5);
        if (IsAdShown()) CloseAd(player);
    }

    const shell::GrimholdZData stored = Master().SessionProgressService().GrimholdZData();
    EXPECT_EQ(stored.ProgressData->BaseNumber, 1) << "stored at once";
    EXPECT_EQ(stored.ProgressData->WaveNumber, 0);
    EXPECT_TRUE(stored.BaseData->FloorDatas.empty()) << "fresh records for the next base";
    EXPECT_EQ(stored.WalletData->Value, wallet);

    const Ref<CompositeRoot> old = Objects().Find<CompositeRoot>();
    ASSERT_TRUE(WalkTo(40.5F, 20, 0.6F));
    player.Wait(1);
    EXPECT_TRUE(old) << "the reload waits a moment";
    player.Wait(1);
    ASSERT_FALSE(old);
    const Ref<CompositeRoot> next = Objects().Find<CompositeRoot>();
    player.Wait(3);
    EXPECT_TRUE(next) << "once";
    EXPECT_EQ(player.Read("DayText"), "day 8");
    EXPECT_EQ(Days().Current().States().size(), 6U) << "the second base's calendar";
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    EXPECT_EQ(player.Read("DayText"), "day 9");
    // Timed, not checked: a loaded machine runs late. The benchmark holds the figure.
    RecordProperty("worst_fight_frame_ms", std::to_string(std::max(worstFrame, WorstFrameOfTheFight())));
}

}  // namespace tarvelo::grimhold
