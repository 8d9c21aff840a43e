#include "shell/menu/menu_canvas_presenter.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "shell/boot/composite_master.h"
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
}

void MenuCanvasPresenter::Construct(CompositeMaster& master) {
    _canvas->Object().SetActive(true);
    for (const auto& button : {_loadSceneSandBox, _loadSceneKillThem, _loadSceneGrimholdZ}) button->Construct(master);
    _coinsView->Construct(master.CoinsService());
}

}  // namespace tarvelo::shell
