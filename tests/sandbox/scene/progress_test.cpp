/*
 * Checks how progress is stored, restored and spent: saved snapshots, level rewards, unlocked
 * items, and the windows that show them. The SandboxSnapshot tests build a DataLoader by hand on a
 * bare engine, while most SandboxProgress tests work with the objects of the opened sandbox. Both
 * meet in the preferences entry under DataLoader::KEY, which has to be written before a loader or
 * OpenSandbox() is expected to read it. Calling OpenSandbox() again inside a test stands for
 * leaving and coming back, so only what was saved survives it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/levels/check_level_access.h"
#include "sandbox/scene/levels/level_meta.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/library/item_access.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/library/unlock_item_window.h"
#include "sandbox/scene/progress/data_loader.h"
#include "sandbox/scene/progress/game_param_factory.h"
#include "sandbox/scene/progress/player_level_system.h"
#include "sandbox/scene/progress/tutorial_system.h"
#include "sandbox/scene/rewards/fly_icons_fabric.h"
#include "sandbox/scene/rewards/level_up_panel.h"
#include "sandbox/scene/rewards/number_converter.h"
#include "sandbox/scene/rewards/user_profile_ui.h"
#include "support/sandbox_play.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;
using nlohmann::json;
using testing::ElementsAre;

namespace {

// Looks the factory up on each call, so a call made after OpenSandbox() reads the values of the
// scene that is open then.
GameParam& Param(ParamType type) { return *Objects().Find<GameParamFactory>()->GetParam(type); }

// The name must be one that the library holds, since the position found is dereferenced straight
// away.
Config<BaseData> Entry(std::string_view name) {
    return *std::ranges::find(Objects().Find<LibraryGameObjects>()->GetAllData(), name, &BaseData::Name);
}

}  // namespace

using SandboxProgress = SandboxPlay;
using SandboxSnapshot = EngineTest;

TEST_F(SandboxSnapshot, IsKeptOnlyWhenItIsSoundAndOfThisVersion) {
    const std::string levels = R"({"Levels":[{"ID":7}]})";
    // A newer "1.1" is dropped silently, whereas an odd version, a broken part or a value that is
    // no object also leaves a warning. Unknown keys do no harm. The parts are JSON text inside
    // JSON strings, so the outer value can parse while a part does not.
    const struct {
        json Stored;
        bool IsKept;
        bool Warns;
    } cases[] = {
        {{{"Version", "1.0"}, {"_levelDataString", levels}, {"_cameraString", ""}, {"Other", 1}}, true, false},
        {{{"Version", ""}, {"_levelDataString", levels}}, true, false},
        {{{"Version", "1.1"}, {"_levelDataString", levels}}, false, false},
        {{{"Version", "1.0.2"}, {"_levelDataString", levels}}, false, true},
        {{{"_levelDataString", levels}, {"_cameraString", "{"}}, false, true},
        {{{"_levelDataString", R"({"Levels":[{"ID":"seven"}]})"}}, false, true},
        {5, false, true},
    };
    for (const auto& [stored, isKept, warns] : cases) {
        Preferences().SetString(DataLoader::KEY, stored.dump());
        EXPECT_EQ(DataLoader().Snapshot().LevelDataList.Levels->size(), isKept ? 1U : 0U) << stored;
        // A snapshot that is refused is also erased from the preferences, so it is not met again
        // at the next start.
        EXPECT_EQ(Preferences().HasKey(DataLoader::KEY), isKept) << stored;
        EXPECT_EQ(player.TakeWarnings().size(), warns ? 1U : 0U) << stored;
    }
}

TEST_F(SandboxSnapshot, KeepsThePendingTutorialsAndWritesEachPartTwice) {
    DataLoader loader;
    SignalBus bus;
    Make("components: {TutorialSystem: {defaultTutorialSequence: [0, 4, 5]}}");
    // Construct hands over the bus, so it has to come before the signals below.
    Find<TutorialSystem>()->Construct(loader, bus);
    for (const int id : {0, 4}) {
        LevelConfig level;
        level.ID = id;
        bus.SetCompleteLevel({Config<LevelConfig>(level)});
    }
    loader.Save();

    const json stored = json::parse(Preferences().GetString(DataLoader::KEY));
    // Of the sequence 0, 4, 5 only 4 is struck off: completing the level with ID 0 leaves 0
    // pending.
    EXPECT_EQ(stored["TutorialData"].dump(), R"({"UncompletedTutorials":[0,5]})");
    // The same data is stored as a nested object and again as text under the older style of key,
    // and the two must agree.
    EXPECT_EQ(stored["_tutorialDataString"], stored["TutorialData"].dump());
    EXPECT_EQ(stored["_ingameEventsDataString"], "");
    EXPECT_EQ(stored["Version"], "1.0");
    EXPECT_THAT(*DataLoader().Snapshot().TutorialData.UncompletedTutorials, ElementsAre(0, 5));
}

TEST_F(SandboxSnapshot, ACardOpensOnceTheLevelBeforeItIsCompleted) {
    const Ref<GameObject> card = Make(R"(
        components: {Button: {}, BaseButton: {}, CheckLevelAccess: {blockObject: Lock, baseButton: .}}
        children: {Lock: {}})");
    DataLoader loader;
    LevelConfig before;
    before.ID = 7;
    // A reference into the list, used to change the record in place. Adding another level before
    // the loop ends could move the records and leave it dangling.
    LevelData& record = loader.Snapshot().LevelDataList.Levels->emplace_back(before.ID);
    Find<CheckLevelAccess>()->Construct(loader);

    for (const bool isCompleted : {false, true}) {
        record.IsCompleted = isCompleted;
        // Set again in each round, so that the card looks at the record after it was changed.
        Find<CheckLevelAccess>()->SetCheckConfig(Config<LevelConfig>(before));
        EXPECT_EQ(Find<BaseButton>()->IsInteractable(), isCompleted);
        EXPECT_NE(card->Find("Lock")->IsActive(), isCompleted);
    }
}

TEST_F(SandboxProgress, ALevelAndItsCollectablesPayOnceAndAreRemembered) {
    LevelConfig level = *Find<LocationLoader>()->CurrentLevel();
    // An ID of its own keeps the record of this level apart from that of the level it was copied
    // from.
    level.ID = 900;
    level.Rewards = {{ParamType::Experience, 130}, {ParamType::SoftValue, 20}};
    const auto play = [&](std::initializer_list<int> collectables) -> LevelMeta& {
        Find<LocationLoader>()->LoadLocation(Config<LevelConfig>(level));
        for (const int id : collectables) Services().LevelMeta->AddCollectableReward({{ParamType::SoftValue, 5}}, id);
        return *Services().LevelMeta;
    };

    LevelMeta& first = play({1});
    // Doubles everything gathered so far: 130 experience becomes 260, and 20 plus the
    // collectable's 5 becomes 50. The 260 lifts the player from level 1 to level 3 with 10 left
    // over.
    first.IncreaseReward();
    first.ApplyReward();
    Param(ParamType::SoftValue).ChangeValue(1000);  // lost, as leaving writes nothing
    OpenSandbox();
    EXPECT_EQ(Param(ParamType::Level).ValueInt(), 3);
    EXPECT_EQ(Param(ParamType::Experience).ValueInt(), 10);
    EXPECT_EQ(Param(ParamType::SoftValue).ValueInt(), 50);

    // The level and collectable 1 were paid in the first round, so only the 5 of collectable 2
    // count now.
    const LevelMeta& second = play({1, 2});
    EXPECT_EQ(second.GetTotalReward(ParamType::Experience), 0);
    EXPECT_EQ(second.GetTotalReward(ParamType::SoftValue), 5);
    EXPECT_EQ(second.AlreadyCollected(), 1);
    OpenSandbox();
}

TEST_F(SandboxProgress, SavedRecordsWinAndWhatIsMissingGetsItsDefault) {
    // The inner pairs form one object and the extra braces around them an array, giving
    // {"Data":[{"ID":...,"Unlocked":true}]}.
    const json objects{{"Data", {{{"ID", Entry("Anvil")->Id}, {"Unlocked", true}}}}};
    const json stored{{"_gameParamString", R"({"GameParams":[{"_type":3,"_value":2.1}]})"},
                      {"_objectAccessData", objects.dump()}};
    Preferences().SetString(DataLoader::KEY, stored.dump());
    OpenSandbox();

    // The stored 2.1 reads as 3, so whole values are rounded up. Level has no record and starts at
    // 1.
    EXPECT_EQ(Param(ParamType::SoftValue).ValueInt(), 3);
    EXPECT_EQ(Param(ParamType::Level).ValueInt(), 1);
    EXPECT_TRUE(Find<ObjectAccess>()->IsUnlocked(Entry("Anvil")->Id));
    // Crate and Bricks have no record either. The first is open by default and the second is not.
    EXPECT_TRUE(Find<ObjectAccess>()->IsUnlocked(Entry("Crate")->Id));
    EXPECT_FALSE(Find<ObjectAccess>()->IsUnlocked(Entry("Bricks")->Id));
}

TEST_F(SandboxProgress, TheUnlockWindowSellsOnlyToWhoeverHasThePrice) {
    const Ref<GameObject> canvas = Make(R"(
        from: shell/ui/canvas
        components: {Canvas: {order: 50}}
        children:
          Tile: {from: sandbox/scene/library/tile, active: false}
          Profile: {from: sandbox/scene/rewards/profile-bar}
          Window: {from: sandbox/scene/library/unlock-window})");
    // The tile starts inactive, so a search without Inactive::Include could pass it over.
    const auto lock = canvas->GetComponentInChildren<ItemAccess>(Inactive::Include);
    const auto window = canvas->GetComponentInChildren<UnlockItemWindow>(Inactive::Include);
    const auto profile = canvas->GetComponentInChildren<UserProfileUI>();
    const LockedObjectConfig offer{Entry("Bricks"), ParamType::SoftValue, 300};
    DataLoader loader;
    PlayerLevelSystem levels(*Find<GameParamFactory>(), *Find<GeneralDataHandler>());

    lock->Construct(*Find<GameParamFactory>());
    lock->Initialize(offer);
    profile->Construct(levels, *Find<GameParamFactory>());
    // Comes after the lock and the profile are constructed, since the window works with both of
    // them.
    window->Construct(*Find<ObjectAccess>(), *Find<GameParamFactory>(), loader, *profile);
    window->Initialize(offer, *lock);
    window->Open();
    player.Wait(0.5);
    player.Tap("Purchase");
    EXPECT_FALSE(lock->Unlocked());
    EXPECT_EQ(Param(ParamType::SoftValue).ValueInt(), 0);

    // The first tap came with 0 against a price of 300 and changed nothing. Now 1500 is shown as
    // "1.5K", and the second tap leaves 1500 - 300 = 1200.
    Param(ParamType::SoftValue).ChangeValue(1500);
    EXPECT_EQ(player.Read("Profile/SoftValue"), "1.5K");
    player.Tap("Purchase");
    player.Wait(0.5);
    EXPECT_TRUE(lock->Unlocked());
    EXPECT_TRUE(Find<ObjectAccess>()->IsUnlocked(offer.Data->Id));
    EXPECT_EQ(Param(ParamType::SoftValue).ValueInt(), 1200);
    // Nothing in this test calls Save, so the entry can only come from the purchase itself.
    EXPECT_TRUE(Preferences().HasKey(DataLoader::KEY));
    EXPECT_FALSE(window->Object().IsActive());
}

TEST_F(SandboxProgress, ANewLevelShowsAndUnlocksItsOwnItems) {
    const auto panel = Make("{from: shell/ui/canvas, children: {Panel: {from: sandbox/scene/rewards/level-up}}}")
                           ->GetComponentInChildren<LevelUpPanel>(Inactive::Include);
    const Ref<ObjectAccess> access = Find<ObjectAccess>();
    panel->Construct(*access);
    panel->Show(1, 2);
    player.Wait(0.9);
    EXPECT_EQ(Count<RewardUI>(), 0);
    // Rewards appear one after another, so the wait grows by a second for each item: three items
    // would get four seconds.
    player.Wait(1.0 + static_cast<double>(access->GetObjectForLevel(2).size()));
    EXPECT_EQ(Count<RewardUI>(), std::ssize(access->GetObjectForLevel(2)));
    EXPECT_TRUE(player.IsShown("LEVEL 2"));

    panel->ApplyRewards();
    // Bricks belong to level 2 and open with it, while Anvil must stay locked.
    EXPECT_TRUE(access->IsUnlocked(Entry("Bricks")->Id));
    EXPECT_FALSE(access->IsUnlocked(Entry("Anvil")->Id));
}

TEST_F(SandboxProgress, EachFlyingIconReportsItsArrivalAndIsRecycled) {
    const Ref<GameObject> target = CreateObject("Slot");
    target->SetPosition({900, 650});
    int arrived = 0;
    Find<FlyIconsFabric>()->SpawnIcons(Entry("Crate")->Image, *target, {0, -6}, 3, [&arrived] { ++arrived; });
    const Ref<FlyIconUI> icon = Find<FlyIconUI>();
    // Read before any frame runs, so this is the starting point. The icon lives in canvas units,
    // where x = 0 of the world lies at 640.
    EXPECT_TRUE(IsNear(icon->Object().Position(), {640, 281}, 2));

    player.Wait(0.9);
    // All three are still in flight after 0.9 seconds. Half a second later each has reported once
    // and none is left in the scene.
    EXPECT_EQ(Count<FlyIconUI>(), 3);
    player.Wait(0.5);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(Count<FlyIconUI>(), 0);
}

// 999 stays as it is, and 1250 shows that a half is rounded up: 1.25 becomes "1.3K", where
// rounding to even would give 1.2. The last number is close to the largest a 32-bit int can hold.
TEST(NumberConverter, ShortensThousandsToOneDecimal) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1000, "1.0K"}, {1250, "1.3K"}, {2'340'000, "2.3M"}, {2'000'000'000, "2.0B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberConverter::ConvertToString(number), text);
}

}  // namespace tarvelo
