/*
 * Opens and closes two content pages, each through its own pair of buttons. OnStart passes both
 * sets to Bind, which attaches the handlers that switch the page's object on or off. The pages are
 * independent: showing one does not hide the other, and neither is touched before a click.
 */
#include "sandbox/scene/menu/model_panel_window.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void ModelPanelWindow::Describe(Fields& fields) {
    fields.Required("sandboxButton", _sandboxButton);
    fields.Required("sandboxExitButton", _sandboxExitButton);
    fields.Required("sandboxContent", _sandboxContent);
    fields.Required("missionButton", _missionButton);
    fields.Required("missionExitButton", _missionExitButton);
    fields.Required("missionContent", _missionContent);
}

void ModelPanelWindow::OnStart() {
    Bind(*_sandboxButton, *_sandboxExitButton, _sandboxContent);
    Bind(*_missionButton, *_missionExitButton, _missionContent);
}

void ModelPanelWindow::Bind(BaseButton& button, BaseButton& exitButton, Ref<GameObject> content) {
    // The page is captured by value, because the parameter is gone once Bind returns, long before
    // a click.
    button.OnClick.Subscribe(this, [content] { ShowContent(content); });
    exitButton.OnClick.Subscribe(this, [content] { HideContent(content); });
}

void ModelPanelWindow::ShowContent(const Ref<GameObject>& content) { content->SetActive(true); }

void ModelPanelWindow::HideContent(const Ref<GameObject>& content) { content->SetActive(false); }

}  // namespace tarvelo::sandbox
