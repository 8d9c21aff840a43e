/*
 * Keeps a slot for each collectable added and finds the next free one for a pickup. Slots stay in
 * the order in which they were added, which is also the order in which they are handed out. The
 * signals of the level close the panel on a win or a loss and bring it back on a revival.
 */
#include "sandbox/scene/collectables/collectables_panel_ui.h"

#include "engine/content/fields.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/collectables/base_collectable.h"
#include "sandbox/scene/collectables/collectable_element_ui.h"

namespace tarvelo::sandbox {

using namespace engine;

void CollectablesPanelUI::Describe(Fields& fields) {
    fields.Required("collectableUIPrefab", _collectableUIPrefab);
    fields.Required("collectableElementParent", _collectableElementParent);
}

void CollectablesPanelUI::Construct(SignalBus& signalBus) {
    signalBus.Win.Subscribe(this, [this] { Close(); });
    signalBus.Lose.Subscribe(this, [this] { Close(); });
    signalBus.Revived.Subscribe(this, [this] {
        // A level without collectables never opened the panel, so a revival must not show an empty
        // one.
        if (!_collectableElementUis.empty()) Open();
    });
}

void CollectablesPanelUI::AddCollectable(const BaseCollectable& collectable) {
    const Ref<CollectableElementUI> slot = Instantiate(_collectableUIPrefab, _collectableElementParent);
    slot->SetSprite(collectable.UISprite());
    slot->SetType(collectable.Type());
    _collectableElementUis.push_back(slot);
    Open();
}

// Does not claim the slot, so a caller has to mark it filled before the next search, or both get
// the same one. With two slots of a type and the first filled, it returns the second. Once both
// are filled it returns null.
Ref<CollectableElementUI> CollectablesPanelUI::GetNextCollectable(CollectablesType type) const {
    for (const Ref<CollectableElementUI>& slot : _collectableElementUis) {
        if (!slot->Filled() && slot->Type() == type) return slot;
    }
    return nullptr;
}

}  // namespace tarvelo::sandbox
