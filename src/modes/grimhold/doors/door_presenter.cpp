/*
 * Wires up one door from its saved record and switches it between open and shut. Construct
 * restores the planks first, since those saved as broken fill the list that the damage and repair
 * handlers then share. Hits go through the stats to the damage handler, and repairs come from the
 * repair handler back to the stats. OnOpen swaps pictures and colliders without touching health.
 */
#include "modes/grimhold/doors/door_presenter.h"

#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "modes/grimhold/doors/door_part.h"

namespace tarvelo::grimhold {

using namespace engine;

void OpenDoorView::Describe(Fields& fields) {
    fields.Required("fullDoor", _fullDoor);
    fields.Required("halfDoor", _halfDoor);
    fields.Required("brokenDoor", _brokenDoor);
}

// The broken picture is tested first, so a door with no planks, 0 of 0, shows it too. Of 6 planks,
// 0 down gives the full door, 1 to 5 the half one and 6 the broken one.
void OpenDoorView::Show(int damagedParts, int allParts) {
    // Only the chosen picture is switched on; none is switched off.
    if (damagedParts == allParts) {
        _brokenDoor->SetActive(true);
    } else if (damagedParts > 0) {
        _halfDoor->SetActive(true);
    } else {
        _fullDoor->SetActive(true);
    }
}

Ref<GameObject> OpenDoorView::Shown() const {
    for (const Ref<GameObject>& picture : {_fullDoor, _halfDoor, _brokenDoor}) {
        if (picture->IsActiveSelf()) return picture;
    }
    return {};
}

DoorPresenter::DoorPresenter() = default;
DoorPresenter::~DoorPresenter() = default;

void DoorPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Optional("direction", _direction);
    fields.Required("config", _config);
    fields.Required("doorParts", _doorParts);
    fields.Required("openDoorView", _openDoorView);
    fields.Required("damageCollider", _damageCollider);
    fields.Required("repairZoneTrigger", _repairZoneTrigger);
    fields.Required("playerBarrier", _playerBarrier);
    fields.Required("guidObject", _guidObject);
    fields.Required("fixIconRenderer", _fixIconRenderer);
    fields.Required("selfColliders", _selfColliders);
    fields.Required("fixHandler", FixHandler);
}

const std::string& DoorPresenter::Guid() const { return _guidObject.GUID; }

void DoorPresenter::Construct(Nested<shell::DoorUpgradeData> record) {
    // DoorHandler finds a door's record by this GUID, so a door without one is refused before its
    // planks are touched.
    if (Guid().empty()) throw std::invalid_argument("Door GUID is Empty (Not Generated)");
    auto& parts = record->DoorPartDatas;
    // The record only grows: with 6 planks and 4 saved parts, 2 are added, while surplus parts are
    // kept.
    if (parts.size() < _doorParts.size()) parts.resize(_doorParts.size());
    for (std::size_t i = 0; i < _doorParts.size(); ++i) {
        _doorParts[i]->Construct(_direction, parts[i]);
        if (_doorParts[i]->Damaged()) _brokenParts.push_back(_doorParts[i]);
    }
    RepairView = std::make_unique<grimhold::RepairView>(_fixIconRenderer);
    // The damage handler is not constructed yet; the stats only keep a reference here and call it
    // when a hit lands.
    _stats = std::make_unique<PropsStatsHolder>(record, *_config, _damageHandler);
    _damageHandler.Construct(_doorParts, _brokenParts, _damageCollider, *this);
    FixHandler->Construct(_doorParts, _brokenParts, *RepairView, _damageCollider, _repairZoneTrigger, *_stats);
    _collidersIgnor.SetIgnoreOwnCollisions(_selfColliders, true);
    // A door that was beaten down stays open to enemies until it is mended.
    if (!_stats->IsAlive()) _damageCollider->SetEnabled(false);
}

void DoorPresenter::OnOpen(bool isOpen) {
    int damaged = 0;
    for (const Ref<DoorPart>& part : _doorParts) {
        if (part->Damaged()) {
            ++damaged;
        } else {
            // Fallen planks are left visible where they lie.
            part->UpdateView(!isOpen);
        }
    }
    if (isOpen) _openDoorView->Show(damaged, static_cast<int>(_doorParts.size()));
    _openDoorView->SetEnabled(isOpen);
    _playerBarrier->SetTrigger(isOpen);
    _repairZoneTrigger->SetEnabled(!isOpen);
    // A disabled collider already lets enemies through and is left as it is.
    if (_damageCollider->IsEnabled()) _damageCollider->SetTrigger(isOpen);
}

}  // namespace tarvelo::grimhold
