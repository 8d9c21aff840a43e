/*
 * Matches each door with its saved record by GUID, then lets repair be switched on for broken
 * doors and off for all. Construct has to run first, since the switching uses the RepairView that
 * a door creates only in its own Construct. The way out is a separate, optional reference.
 */
#include "modes/grimhold/doors/door_handler.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "modes/grimhold/doors/door_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void DoorHandler::Describe(Fields& fields) {
    fields.Optional("firstfloorDoor", _firstfloorDoor);
    fields.Optional("doorPresenters", _doorPresenters);
}

void DoorHandler::Construct(Nested<shell::DoorsData> data) {
    _data = std::move(data);
    auto& records = _data->Doors;
    for (const Ref<DoorPresenter>& door : _doorPresenters) {
        const auto found = std::ranges::find_if(
            records, [&](const Nested<shell::DoorUpgradeData>& record) { return record->Guid == door->Guid(); });
        if (found != records.end()) {
            door->Construct(*found);
            continue;
        }
        // A door that the record does not know yet, as on a first visit of the base.
        Nested<shell::DoorUpgradeData> record;
        records.push_back(record);
        door->Construct(record);
        record->Guid = door->Guid();
        // Filled in only after the door is built: PropsStatsHolder takes a record whose MaxHealth
        // is 0 or less as new and starts it at the config's health. Set earlier, it would make the
        // stats read CurrentHealth instead.
        record->MaxHealth = door->StatsValue().MaxHealth();
    }
    TryEnableFix();
}

void DoorHandler::OpenDoor() {
    if (_firstfloorDoor) _firstfloorDoor->OnOpen(true);
}

void DoorHandler::CloseDoor() {
    if (_firstfloorDoor) _firstfloorDoor->OnOpen(false);
}

void DoorHandler::TryEnableFix() {
    for (const Ref<DoorPresenter>& door : _doorPresenters) {
        // Whole doors are passed over, not switched off.
        if (!door->FixHandler->IsBroken()) continue;
        door->RepairView->Show();
        door->RepairZoneTrigger()->SetEnabled(true);
    }
}

void DoorHandler::DisableFix() {
    for (const Ref<DoorPresenter>& door : _doorPresenters) {
        door->RepairView->Hide();
        door->RepairZoneTrigger()->SetEnabled(false);
    }
}

}  // namespace tarvelo::grimhold
