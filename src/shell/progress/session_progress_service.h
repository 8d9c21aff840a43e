/*
 * Stands between the game and the records that SaveLoadService holds, keeping no data of its own.
 * Progress setters go through Store, which assigns the value and saves the progress file; settings
 * have their own path to their own file. Getters differ in what they give: some return the stored
 * record and others a copy, which decides whether an edit counts before it is set back.
 */
#pragma once

#include "engine/core/ref.h"
#include "shell/progress/save_load_service.h"

namespace tarvelo::shell {

/// How the game reads and changes what is saved. Every setter writes its whole file at once.
class SessionProgressService : public engine::Tracked {
public:
    explicit SessionProgressService(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    int CoinsCount() const { return Progress().CoinsCount; }
    // Each call rewrites the progress file: adding 10 coins one at a time costs ten writes, adding
    // the sum costs one.
    void SetCoinsCount(int count) { Store(Progress().CoinsCount, count); }

    engine::DateTime InstallDateTime() const { return Progress().InstallDateTime; }

    SettingsData SettingsLocalData() const { return _saveLoadService.SettingsData; }
    // Does not use Store, which would save the progress file and leave the settings unsaved.
    void SetSettingsLocalData(const SettingsData& data) {
        _saveLoadService.SettingsData = data;
        _saveLoadService.SaveSettings();
    }

    // These give the stored record itself: a change reaches the file with the next save of any kind.

    shell::EventsGUIDsData& EventsGUIDsData() const { return *Progress().EventsGUIDsData; }
    // The reference from the getter may be passed straight back: the record is then assigned to
    // itself and still saved.
    void SetEventsGUIDsData(const shell::EventsGUIDsData& data) { Store(*Progress().EventsGUIDsData, data); }

    shell::TolvernData& TolvernData() const { return *Progress().TolvernData; }
    void SetTolvernData(const shell::TolvernData& data) { Store(*Progress().TolvernData, data); }

    shell::TankBattleData& TankBattleData() const { return *Progress().TankBattleData; }
    void SetTankBattleData(const shell::TankBattleData& data) { Store(*Progress().TankBattleData, data); }

    std::set<LinkLockType>& LinkLockSet() const { return Progress().LinkLockSet; }
    void SetLinkLockSet(const std::set<LinkLockType>& types) { Store(Progress().LinkLockSet, types); }

    // These give a shallow copy: its own numbers count once it is set back, while its nested records are the stored
    // ones.

    shell::SandboxEventData SandboxEventData() const { return Progress().SandboxEventData.Clone(); }
    // The offers in a copy are the stored ones, so an edit to an offer is in memory before this
    // call, which then gets it into the file.
    void SetSandboxEventData(const shell::SandboxEventData& data) { Store(*Progress().SandboxEventData, data); }

    shell::ZorpflingData ZorpflingData() const { return Progress().ZorpflingData.Clone(); }
    // This record has no nested parts, so an edited copy is lost unless it comes back here. With 3
    // stored and 4 in the copy, the getter goes on returning 3 until then.
    void SetZorpflingData(const shell::ZorpflingData& data) { Store(*Progress().ZorpflingData, data); }

    shell::GrimholdZData GrimholdZData() const { return Progress().GrimholdZData.Clone(); }
    // If a copy's LevelsCompleted and its WalletData are both changed and the copy is then
    // dropped, the wallet change stays in the stored record and the level change is gone.
    void SetGrimholdZData(const shell::GrimholdZData& data) { Store(*Progress().GrimholdZData, data); }

    shell::GrimholdZData EventGrimholdZData() const { return Progress().EventGrimholdZData.Clone(); }
    // Takes the same type as the setters for the other two runs, so the compiler will not notice a
    // run stored in the wrong place.
    void SetEventGrimholdZData(const shell::GrimholdZData& data) { Store(*Progress().EventGrimholdZData, data); }

    shell::GrimholdZData BrenkoWarsEventData() const { return Progress().BrenkoWarsEventData.Clone(); }
    void SetBrenkoWarsEventData(const shell::GrimholdZData& data) { Store(*Progress().BrenkoWarsEventData, data); }

    shell::PellixData PellixData() const { return Progress().PellixData.Clone(); }
    void SetPellixData(const shell::PellixData& data) { Store(*Progress().PellixData, data); }

    shell::PellixEventData PellixEventData() const { return Progress().PellixEventData.Clone(); }
    void SetPellixEventData(const shell::PellixEventData& data) { Store(*Progress().PellixEventData, data); }

    shell::VelkinEventData VelkinEventData() const { return Progress().VelkinEventData.Clone(); }
    void SetVelkinEventData(const shell::VelkinEventData& data) { Store(*Progress().VelkinEventData, data); }

    shell::QuickpellixData QuickpellixData() const { return Progress().QuickpellixData.Clone(); }
    void SetQuickpellixData(const shell::QuickpellixData& data) { Store(*Progress().QuickpellixData, data); }

    shell::SandboxData SandboxData() const { return Progress().SandboxData.Clone(); }
    void SetSandboxData(const shell::SandboxData& data) { Store(*Progress().SandboxData, data); }

private:
    // Gives a changeable record from a const method, because constness does not pass through the
    // reference member. That is how the const getters can hand out mutable references.
    GameData& Progress() const { return _saveLoadService.GameData; }

    template <class T>
    void Store(T& stored, const T& value) {
        // Assigned first, since SaveProgress writes what is in memory. If the save fails it is
        // only logged, and the new value stays in memory for the next save.
        stored = value;
        _saveLoadService.SaveProgress();
    }

    // Not owned; the service has to outlive this object.
    SaveLoadService& _saveLoadService;
};

}  // namespace tarvelo::shell
