/*
 * Gathers what the progress file holds into one record, with each mode's data in a nested record
 * of its own. SaveLoadService keeps the live instance, and a default-constructed one is a fresh
 * start.
 */
#pragma once

#include <set>

#include "engine/storage/date_time.h"
#include "shell/progress/event_data.h"
#include "shell/progress/grimhold_data.h"
#include "shell/progress/link_lock_type.h"
#include "shell/progress/minigame_data.h"

namespace tarvelo::shell {

/// What the progress file holds.
struct GameData {
    int CoinsCount = 0;
    // The shell:: prefix is needed because the member has the same name as its type and hides it
    // inside the struct.
    engine::Nested<shell::EventsGUIDsData> EventsGUIDsData;
    engine::Nested<shell::TolvernData> TolvernData;
    engine::Nested<shell::TankBattleData> TankBattleData;
    engine::Nested<shell::SandboxEventData> SandboxEventData;
    engine::Nested<shell::ZorpflingData> ZorpflingData;
    engine::Nested<shell::GrimholdZData> GrimholdZData;
    engine::Nested<shell::GrimholdZData> EventGrimholdZData;  // the rescue event's run
    engine::Nested<shell::GrimholdZData> BrenkoWarsEventData;
    engine::Nested<shell::PellixData> PellixData;
    engine::Nested<shell::PellixEventData> PellixEventData;
    engine::Nested<shell::VelkinEventData> VelkinEventData;
    engine::Nested<shell::QuickpellixData> QuickpellixData;
    engine::Nested<shell::SandboxData> SandboxData;
    // Taken when the record is constructed, so a reset dates it anew.
    engine::DateTime InstallDateTime = engine::LocalNow();
    std::set<LinkLockType> LinkLockSet;  // those already unlocked

    void ListMembers(engine::RecordMembers& members);
};

}  // namespace tarvelo::shell
