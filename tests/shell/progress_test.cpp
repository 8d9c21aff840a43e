/*
 * Checks how progress, settings and preferences are written to disk and read back. Records are
 * encoded as a graph of bytes, enciphered with the application's key and loaded again by the
 * serializer or by a new SaveLoadService. The tests compare exact bytes, since players already
 * have such files, and feed the loader damaged, cut and mutated ones. Refused files must leave a
 * warning, and the services set them aside instead of losing them.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/random.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "shell/app_config.h"
#include "shell/progress/save_load_serializer.h"
#include "shell/progress/session_progress_service.h"
#include "support/engine_test.h"

namespace tarvelo::shell {
namespace {

using namespace engine;
using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* LoadFailure = "Failed to load data!";

/// Progress with something in every kind of member.
void Play(GameData& data) {
    data.CoinsCount = 1234;
    data.LinkLockSet = {LinkLockType::Tank, LinkLockType::Zombie};
    // An empty text, one outside ASCII and one whose length does not fit in a single byte.
    data.EventsGUIDsData->GUIDs = {"", "ключ", std::string(300, 'x')};
    data.PellixEventData->QuorlBossHealth = 2.5F;
    data.SandboxEventData->IngameEventDatas->EventDatas.emplace_back(
        EventOfferData{-7, "id", "now", true, {"a"}, EventName::GORVAK});

    GrimholdZData& run = *data.EventGrimholdZData;
    run.LevelsCompleted = 3;
    // The first door stays empty and the second gets a part, so the order of the doors matters
    // when they are read back.
    run.DoorsData->Doors.resize(2);
    run.DoorsData->Doors[1]->DoorPartDatas.emplace_back(DoorPartData{1, -2, true});
    run.WeaponsData->ChosenWeapons = {WeaponType::Bazuka, WeaponType::Default};
    // The same record in two places, not a copy. Loading has to restore one shared record.
    run.WeaponsData->Weapons.push_back(run.AllyUpgradeData->Weapon);
}

class Saves : public EngineTest {
protected:
    // Uses the key the services use, so the result can be compared directly with a file they
    // wrote.
    static std::string Enciphered(std::string_view bytes) {
        return Encipher(bytes, AppConfig::Get().SaveKey, AppConfig::Get().SaveIV);
    }

    static std::string Deciphered(const std::filesystem::path& file) {
        return Decipher(ReadFile(file), AppConfig::Get().SaveKey, AppConfig::Get().SaveIV);
    }

    void SavePlayedGame() {
        SaveLoadService saves;
        Play(saves.GameData);
        saves.SaveProgress();
        // Drops what was logged so far, so a test's own check sees just the warnings it caused.
        player.TakeWarnings();
    }

    /// Whether a file of these bytes loads. It must say so when it does not.
    template <class Record>
    bool Loads(std::string_view bytes) {
        std::filesystem::remove(scratchFile);
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before Load reads them.
        std::ofstream(scratchFile, std::ios::binary) << bytes;
        const bool isLoaded = serializer.Load<Record>(scratchFile).has_value();
        // Exactly one warning for a refused file and none for a loaded one. Warnings left from
        // earlier calls would fail this check.
        EXPECT_EQ(player.TakeWarnings(), std::vector<std::string>(isLoaded ? 0 : 1, LoadFailure));
        return isLoaded;
    }

    const std::filesystem::path progressFile = player.DataDirectory() / "Progress.gd";
    const std::filesystem::path settingsFile = player.DataDirectory() / "Setting.gd";
    const std::filesystem::path scratchFile = player.DataDirectory() / "scratch";
    const SaveLoadSerializer serializer{AppConfig::Get().SaveKey, AppConfig::Get().SaveIV};
};

TEST_F(Saves, EveryKindOfMemberComesBack) {
    const DateTime installed = LocalNow();
    SavePlayedGame();
    // Moves the clock on, so an install time stamped anew on loading would differ from the saved
    // one.
    player.Wait(2);

    const GameData data = SaveLoadService().GameData;
    EXPECT_THAT(player.TakeWarnings(), IsEmpty());
    EXPECT_EQ(data.CoinsCount, 1234);
    EXPECT_EQ(data.InstallDateTime, installed);
    // The set gives its members in its own order, not in the order Play listed them.
    EXPECT_THAT(data.LinkLockSet, ElementsAre(LinkLockType::Zombie, LinkLockType::Tank));
    EXPECT_THAT(data.EventsGUIDsData->GUIDs, ElementsAre("", "ключ", std::string(300, 'x')));
    EXPECT_EQ(data.PellixEventData->QuorlBossHealth, 2.5F);

    const EventOfferData& offer = *data.SandboxEventData->IngameEventDatas->EventDatas.at(0);
    EXPECT_EQ(std::tie(offer.UnlockTime, offer.GUID, offer.Purchased, offer.EventName),
              std::tuple(-7, "id"s, true, EventName::GORVAK));

    const GrimholdZData& run = *data.EventGrimholdZData;
    EXPECT_EQ(run.LevelsCompleted, 3);
    EXPECT_EQ(run.DoorsData->Doors.at(1)->DoorPartDatas.at(0)->Y, -2);
    EXPECT_THAT(run.WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Bazuka, WeaponType::Default));
    EXPECT_TRUE(run.WeaponsData->Weapons.at(0) == run.AllyUpgradeData->Weapon) << "a shared record stays shared";
    // Play filled the event's run. The other run has the same type and must not receive any of its
    // data.
    EXPECT_THAT(data.GrimholdZData->DoorsData->Doors, IsEmpty());
}

// Spelled out by hand from the published format. Files like this one are on players' disks.
TEST_F(Saves, TheSettingsFileHasThePublishedLayout) {
    SettingsData settings{.IsMusic = false};
    serializer.Save(settings, settingsFile);

    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const std::string header = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;
    const std::string library = "\x0c\x02\0\0\0\x07Records"s;
    const std::string names = "\x05\x01\0\0\0\x0cSettingsData\x03\0\0\0\x07IsMusic\x07IsSound\x0bIsVibration"s;
    const std::string types = "\0\0\0\x01\x01\x01\x02\0\0\0"s;
    EXPECT_EQ(Deciphered(settingsFile), header + library + names + types + "\0\x01\x01\x0b"s);
}

// Saves write their bytes straight from the records; the graph, which loading reads, must describe the same file.
TEST_F(Saves, RecordsAreWrittenAsTheirGraphIsEncoded) {
    // One encoder serves all the states below, so anything it keeps from one call must not show up
    // in the next.
    RecordEncoder encoder;
    GameData data;
    const auto expectSameBytes = [&](std::string_view state) {
        const RecordMembers members = RecordMembers::Of(data);
        EXPECT_EQ(encoder.BytesOf(members), EncodeGraph(RecordWriter::GraphOf(members))) << state;
    };

    expectSameBytes("fresh");
    Play(data);
    expectSameBytes("played");
    // Nothing changed in between, so encoding twice must give the same bytes twice.
    expectSameBytes("played, again");
    // Now one weapon belongs to both runs, so the sharing reaches across separate branches of the
    // data.
    data.EventGrimholdZData->WeaponsData->Weapons.push_back(data.GrimholdZData->AllyUpgradeData->Weapon);
    data.SandboxEventData->IngameEventDatas->EventDatas.clear();
    data.EventsGUIDsData->GUIDs.emplace_back(200, 'y');
    expectSameBytes("shared across runs, a list emptied, a text added");
    data = GameData{};
    expectSameBytes("fresh once more");
}

// Each save enciphers again only what changed since the one before; the file must be that of a save from nothing.
TEST_F(Saves, EachSaveOfAPlayedGameIsTheFileOfASaveFromNothing) {
    SaveLoadService saves;
    SessionProgressService progress(saves);
    const auto expectFileFromNothing = [&](std::string_view state) {
        // Encodes and enciphers the current data from scratch. What the service wrote in steps has
        // to match it byte for byte.
        const RecordMembers members = RecordMembers::Of(saves.GameData);
        EXPECT_EQ(ReadFile(progressFile), Enciphered(EncodeGraph(RecordWriter::GraphOf(members)))) << state;
    };

    expectFileFromNothing("fresh");
    for (int coins = 1; coins <= 3; ++coins) {
        // The setter saves by itself, so the file is up to date when it returns.
        progress.SetCoinsCount(coins * 100);
        expectFileFromNothing("a coin landed");
    }
    Play(saves.GameData);
    // Play changes the data directly, past the setters, so the save has to be asked for.
    saves.SaveProgress();
    expectFileFromNothing("played");
    // A settings save in between must not disturb what is remembered of the progress file for the
    // next save.
    saves.SaveSettings();
    progress.SetCoinsCount(7);
    expectFileFromNothing("a coin after the settings were saved");
    GrimholdZData run = progress.EventGrimholdZData();
    run.DoorsData->Doors.clear();
    progress.SetEventGrimholdZData(run);
    expectFileFromNothing("shorter");
    // Added directly and therefore not yet on disk. The coin set next writes it along with the
    // rest.
    saves.GameData.EventsGUIDsData->GUIDs.emplace_back(50, 'z');
    progress.SetCoinsCount(8);
    expectFileFromNothing("longer");
}

TEST_F(Saves, AMissingMemberKeepsItsDefaultAndAForeignRecordIsRefused) {
    // Builds a record with the single member IsMusic. Its kind follows the value given, so passing
    // 5 makes an integer where the settings expect a bool.
    const auto record = [](std::string name, RecordGraph::Value music) {
        const auto kind = std::holds_alternative<bool>(music) ? RecordGraph::Kind::Bool : RecordGraph::Kind::Int;
        return RecordGraph::Record{
            std::make_shared<RecordGraph::Layout>(RecordGraph::Layout{name, {{"IsMusic", {kind}}}}), {music}};
    };
    const auto fileOf = [](std::vector<RecordGraph::Record> records) {
        RecordGraph graph{.Root = RecordGraph::Id{1}};
        // Ids count from 1, so the first record passed in is the root.
        for (const auto& node : records) graph.Nodes.emplace(RecordGraph::Id(graph.Nodes.size() + 1), node);
        return Enciphered(EncodeGraph(graph));
    };

    ASSERT_TRUE(Loads<SettingsData>(fileOf({record("SettingsData", false)})));
    EXPECT_FALSE(serializer.Load<SettingsData>(scratchFile)->IsMusic);
    // IsSound is not in the file and keeps its default of true.
    EXPECT_TRUE(serializer.Load<SettingsData>(scratchFile)->IsSound);

    EXPECT_FALSE(Loads<SettingsData>(fileOf({record("Intruder", false)})));
    // The foreign record is refused even though the root does not refer to it.
    EXPECT_FALSE(Loads<SettingsData>(fileOf({record("SettingsData", false), record("Intruder", false)})));
    EXPECT_FALSE(Loads<SettingsData>(fileOf({record("SettingsData", 5)})));
}

TEST_F(Saves, NoTruncationLoads) {
    SavePlayedGame();
    const std::string file = ReadFile(progressFile);
    const std::string graph = Deciphered(progressFile);

    // Shows that the whole file loads, so the failures below come from the cut alone.
    ASSERT_TRUE(Loads<GameData>(file));
    for (std::size_t size = 0; size < file.size(); ++size) ASSERT_FALSE(Loads<GameData>(file.substr(0, size))) << size;
    // Cuts the deciphered bytes as well, so the decoder has to notice the missing end without help
    // from the cipher.
    for (std::size_t size = 0; size < graph.size(); ++size)
        ASSERT_THROW(DecodeGraph(graph.substr(0, size)), DamagedRecord) << size;
}

TEST_F(Saves, AMutatedFileLoadsOrIsRefused) {
    SavePlayedGame();
    const std::string graph = Deciphered(progressFile);
    const std::string extremes[] = {"\xff\xff\xff\x7f"s, "\xff\xff\xff\xff"s, "\0\0\0\0"s, "\x01\0\0\0"s};
    constexpr int Mutations = 10'000;

    // A fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    RandomSource random(4);
    int loadedCount = 0;
    for (int i = 0; i < Mutations; ++i) {
        std::string bytes = graph;
        for (int edits = random.Integer(1, 4); edits > 0; --edits) {
            const std::size_t place = random.Integer(0, static_cast<int>(bytes.size()));
            const int kind = random.Integer(0, 8);
            // Kind 0 removes bytes, 1 repeats a stretch in place and 2 writes an extreme over four
            // bytes. The others overwrite one byte: kinds 3 to 5 with a value below 32, higher
            // ones with any value.
            if (kind == 0) bytes.erase(place, random.Integer(1, 9));
            if (kind == 1) bytes.insert(place, bytes.substr(place, random.Integer(1, 40)));
            if (kind == 2) bytes.replace(place, 4, random.Pick(extremes));
            if (kind >= 3) bytes[place] = static_cast<char>(random.Bits() % (kind > 5 ? 256 : 32));
        }
        // Enciphered again after the edits, so the mutation reaches the decoder instead of failing
        // at the cipher. Loads also checks that a refusal is announced once.
        loadedCount += Loads<GameData>(Enciphered(bytes)) ? 1 : 0;
    }
    // Both outcomes have to occur. If all files loaded or all were refused, the mutations would be
    // testing one path alone.
    EXPECT_GT(loadedCount, 0);
    EXPECT_LT(loadedCount, Mutations);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheOtherLeftAlone) {
    SavePlayedGame();
    SettingsData silent{.IsSound = false};
    serializer.Save(silent, settingsFile);
    const std::string cut = ReadFile(progressFile).substr(0, 100);
    ReplaceFile(progressFile, cut);

    // The constructor loads both files, and just the damaged one may warn.
    const SaveLoadService saves;
    EXPECT_THAT(player.TakeWarnings(), ElementsAre(LoadFailure));
    EXPECT_EQ(saves.GameData.CoinsCount, 0);
    EXPECT_FALSE(saves.SettingsData.IsSound);
    EXPECT_EQ(ReadFile(player.DataDirectory() / "Progress.gd.unreadable"), cut);
    // Fresh progress has been written in place of the damaged file, so the next start finds one
    // that loads.
    EXPECT_TRUE(serializer.Load<GameData>(progressFile));
}

TEST_F(Saves, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    SavePlayedGame();
    SaveLoadService saves;
    SessionProgressService progress(saves);
    // A directory that is not empty takes the name of the temporary file, so the save cannot write
    // there and the real file stays as it was.
    std::filesystem::create_directories(player.DataDirectory() / "Progress.gd.tmp" / "in the way");

    progress.SetCoinsCount(1);
    EXPECT_TRUE(TakeError("Failed to save data!"));
    // The new count holds in memory although the disk still has 1234.
    EXPECT_EQ(progress.CoinsCount(), 1);
    EXPECT_EQ(SaveLoadService().GameData.CoinsCount, 1234);
}

TEST_F(Saves, AKeyOfTheWrongLengthIsRefusedBeforeAnyFileIsTouched) {
    EXPECT_THROW(SaveLoadSerializer("short", AppConfig::Get().SaveIV), std::invalid_argument);
}

TEST_F(Saves, CopiesCountWhenSetBackButShareTheirNestedRecords) {
    SaveLoadService saves;
    SessionProgressService progress(saves);

    // Copies the run's own numbers, while nested records such as the wallet stay shared with the
    // original.
    GrimholdZData copy = progress.GrimholdZData();
    copy.LevelsCompleted = 5;
    copy.WalletData->Value = 70;
    // Changes the live record in place, which does not save it. The settings save that follows
    // writes the other file, so the stored progress still says 0.
    progress.TankBattleData().LevelsCompleted = 2;
    progress.SetSettingsLocalData({});
    EXPECT_EQ(SaveLoadService().GameData.TankBattleData->LevelsCompleted, 0);

    // Saving progress writes all of it: the 70 reached through the shared wallet and the tank's 2
    // levels. The copy's 5 levels are missing until the copy is set back.
    progress.SetCoinsCount(0);
    const GameData stored = SaveLoadService().GameData;
    EXPECT_EQ(stored.GrimholdZData->LevelsCompleted, 0);
    EXPECT_EQ(stored.GrimholdZData->WalletData->Value, 70);
    EXPECT_EQ(stored.BrenkoWarsEventData->WalletData->Value, 0);
    EXPECT_EQ(stored.TankBattleData->LevelsCompleted, 2);

    progress.SetGrimholdZData(copy);
    EXPECT_EQ(SaveLoadService().GameData.GrimholdZData->LevelsCompleted, 5);
}

TEST_F(Saves, PreferencesLastAndADamagedFileIsSetAside) {
    PreferenceStore(scratchFile).SetString("snapshot", "{\"a\": \"\n\"}");
    // A second store reads the file anew, so the quotes and the line break must have survived on
    // disk.
    EXPECT_EQ(PreferenceStore(scratchFile).GetString("snapshot"), "{\"a\": \"\n\"}");

    // A text cut short, a value that is not a text and a file that is not an object. Each is moved
    // aside whole, replacing the one set aside before it.
    for (const char* damaged : {"{\"snapshot\": \"cut", "{\"snapshot\": 5}", "[1]"}) {
        ReplaceFile(scratchFile, damaged);
        EXPECT_FALSE(PreferenceStore(scratchFile).HasKey("snapshot"));
        EXPECT_EQ(ReadFile(player.DataDirectory() / "scratch.unreadable"), damaged);
    }
}

}  // namespace
}  // namespace tarvelo::shell
