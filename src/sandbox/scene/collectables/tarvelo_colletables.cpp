/*
 * Adds a flight to the HUD to the ordinary pickup. The reward is settled first by the base class,
 * then a free slot of the same type is claimed, and the slot shows its picture when the icon
 * factory calls back.
 */
#include "sandbox/scene/collectables/tarvelo_colletables.h"

#include "engine/content/fields.h"
#include "sandbox/scene/collectables/collectable_element_ui.h"
#include "sandbox/scene/collectables/collectables_panel_ui.h"
#include "sandbox/scene/rewards/fly_icons_fabric.h"

namespace tarvelo::sandbox {

using namespace engine;

void TarveloColletables::Describe(Fields& fields) {
    // The base reads its own fields, among them required ones, so this call must stay.
    BaseCollectable::Describe(fields);
    fields.Optional("flyUICount", _flyUICount);
}

void TarveloColletables::Construct(FlyIconsFabric& flyIconsFabric, CollectablesPanelUI& collectablesPanelUI) {
    _flyIconsFabric = flyIconsFabric;
    _collectablesPanelUI = collectablesPanelUI;
}

void TarveloColletables::Collect() {
    BaseCollectable::Collect();
    const Ref<CollectableElementUI> slot = _collectablesPanelUI->GetNextCollectable(Type());
    // With no free slot the flight alone is skipped. The reward has been given by then.
    if (!slot) return;

    // Taken at once, so that the next collectable does not fly to it as well.
    slot->MarkFilled();
    // The slot is captured by value, because a callback that runs after this method has returned
    // could not use a local by reference.
    _flyIconsFabric->SpawnIcons(UISprite(), slot->Object(), Object().Position(), _flyUICount, [slot] {
        slot->Fill();
        slot->PunchAnimation();
    });
}

}  // namespace tarvelo::sandbox
