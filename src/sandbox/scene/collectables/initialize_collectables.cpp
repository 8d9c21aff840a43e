/*
 * Walks the level's list of collectables once at the start and makes each known to the HUD panel
 * and the win window. The position in the list decides both the number and the order of the slots.
 * Construct has to run before OnStart, which uses both windows.
 */
#include "sandbox/scene/collectables/initialize_collectables.h"

#include "engine/content/fields.h"
#include "sandbox/scene/collectables/base_collectable.h"
#include "sandbox/scene/collectables/collectables_panel_ui.h"
#include "sandbox/scene/windows/win_window.h"

namespace tarvelo::sandbox {

using namespace engine;

void InitializeCollectables::Describe(Fields& fields) { fields.Required("baseCollectables", _baseCollectables); }

void InitializeCollectables::Construct(CollectablesPanelUI& collectablesPanelUI, WinWindow& winWindow) {
    _collectablesPanelUI = collectablesPanelUI;
    _winWindow = winWindow;
}

void InitializeCollectables::OnStart() {
    int id = 0;
    for (const Ref<BaseCollectable>& collectable : _baseCollectables) {
        // Counted up before use, so three collectables get 1, 2 and 3, and 0 is left for one that
        // has no number.
        collectable->SetId(++id);
        _collectablesPanelUI->AddCollectable(*collectable);
        _winWindow->AddCollectables(collectable->UISprite());
    }
}

}  // namespace tarvelo::sandbox
