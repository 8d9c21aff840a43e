/*
 * Turns physics triggers into shop calls. The base class filters what enters or leaves by the
 * presence of stats and passes an entry to OnOpenShop, where each zone type calls its own IShop
 * handler; an exit goes straight to OnClose. ShopCollisionHandler keeps a separate list of
 * colliders, by which the zones are switched on and off together.
 */
#include "modes/grimhold/shop/shop_collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/player/player_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void ShopCollisionPresenter::Describe(Fields& fields) { Entity::Describe(fields); }

void ShopCollisionPresenter::Construct(IShop& shop) {
    Shop = &shop;
    _collider = Object().GetComponent<engine::Collider>();
}

namespace {

/// The stats carried by the collider's own object, not by one of its parents.
IStats* StatsOf(const GameObject& object) {
    // Components are asked in order and the first that implements IStats is returned; an object
    // without one gives null and is ignored by the triggers.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto* stats = dynamic_cast<IStats*>(&object.ComponentAt(i))) return stats;
    }
    return nullptr;
}

}  // namespace

void ShopCollisionPresenter::OnTriggerEnter(engine::Collider& other) {
    // A trigger may fire in a zone that has not been given its shop yet, and OnOpenShop uses the
    // pointer unchecked.
    if (Shop == nullptr) return;
    if (IStats* stats = StatsOf(other.Object())) OnOpenShop(*stats);
}

void ShopCollisionPresenter::OnTriggerExit(engine::Collider& other) {
    if (Shop == nullptr) return;
    if (StatsOf(other.Object()) != nullptr) Shop->OnClose();
}

void PlayerUpgradeShop::OnOpenShop(IStats& stats) {
    // Other objects with stats pass the trigger's filter too, but only the player opens this menu.
    if (auto* player = dynamic_cast<PlayerPresenter*>(&stats)) Shop->OnPlayerStatsUpgrade(player->StatsUpgrade());
}

void WeaponUpgradeShop::OnOpenShop(IStats& /*stats*/) { Shop->OnWeaponUpgrade(); }

void DoorUpgradeShop::Describe(Fields& fields) {
    // The base call comes first, so the zone's common fields are read along with the door.
    ShopCollisionPresenter::Describe(fields);
    fields.Required("doorPresenter", _doorPresenter);
}

std::pair<IStatsUpgrade*, std::string> DoorUpgradeShop::GetStatsUpgrade() const {
    // Without a door the first member is null, which is what OnOpenShop tests; the empty GUID then
    // goes unused.
    if (!_doorPresenter) return {nullptr, {}};
    return {&_doorPresenter->StatsUpgrade(), _doorPresenter->Guid()};
}

void DoorUpgradeShop::OnOpenShop(IStats& /*stats*/) {
    const auto [upgrade, guid] = GetStatsUpgrade();
    if (upgrade != nullptr) Shop->OnDoorUpgrade(*upgrade, guid);
}

// Adds to the list and clears nothing, so colliders from earlier calls and from Add stay switched
// by Enable.
void ShopCollisionHandler::UpdateList(const std::vector<Ref<ShopCollisionPresenter>>& zones) {
    for (const Ref<ShopCollisionPresenter>& zone : zones) {
        if (!zone) continue;
        const auto box = zone->Object().GetComponent<BoxCollider>();
        if (box && box->IsTrigger()) _shopCollisions.emplace_back(box);
    }
}

void ShopCollisionHandler::Add(engine::Collider& collider) { _shopCollisions.emplace_back(collider); }

void ShopCollisionHandler::Enable(bool value) {
    for (const Ref<engine::Collider>& collider : _shopCollisions) {
        // The list outlives changes in the scene, so a collider that is gone by now is skipped.
        if (collider) collider->SetEnabled(value);
    }
}

}  // namespace tarvelo::grimhold
