/*
 * Wires one menu layout to the services that the composite master hands out. Describe binds the
 * objects placed in the scene, Construct shows the canvas, sets up the scene buttons and links and
 * keeps the coins and shop services, and Init fills in the balance. Construct has to run before
 * Init, which dereferences the coins service stored there.
 */
#include "shell/menu/menu_canvas_presenter.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/events/ingame_events.h"
#include "services/links/link_open.h"
#include "services/shop/shop_display.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_service.h"
#include "shell/coins/coins_view.h"
#include "shell/scenes/load_scene_button.h"

namespace tarvelo::shell {

using namespace engine;

void MenuCanvasPresenter::Describe(Fields& fields) {
    fields.Required("canvas", _canvas);
    fields.Required("loadSceneSandBox", _loadSceneSandBox);
    fields.Required("loadSceneKillThem", _loadSceneKillThem);
    fields.Required("loadSceneGrimholdZ", _loadSceneGrimholdZ);
    fields.Required("coinsView", _coinsView);
    // A layout may have no links, in which case the loop in Construct does nothing.
    fields.Optional("linkOpens", _linkOpens);
    fields.Required("shopButton", _shopButton);
    fields.Required("ingameEventsPresenter", _ingameEventsPresenter);
}

void MenuCanvasPresenter::Construct(CompositeMaster& master) {
    _canvas->Object().SetActive(true);
    for (const auto& button : {_loadSceneSandBox, _loadSceneKillThem, _loadSceneGrimholdZ}) button->Construct(master);
    for (const auto& link : _linkOpens) link->Construct(master.AnalyticService());
    _coinsService = master.CoinsService();
    _shopDisplay = master.ShopDisplay();
    // The handler reads _shopDisplay at each click, not when it subscribes.
    _shopButton->Clicked.Subscribe(this, [this] { _shopDisplay->Show(); });
}

void MenuCanvasPresenter::Init() { _coinsView->Construct(*_coinsService); }

}  // namespace tarvelo::shell
