/*
 * Opens and closes a preview window through its canvas group while an endless coroutine switches
 * clips. The rotation starts at creation and does not depend on the buttons, so it also advances
 * while the window is closed.
 */
#include "shell/menu/ads_preview_presenter.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::shell {

using namespace engine;

void AdsPreviewPresenter::Describe(Fields& fields) {
    fields.Required("open", _open);
    fields.Required("close", _close);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("player", _player);
    fields.Required("clips", _clips);
    fields.Optional("waitTime", _waitTime);
}

void AdsPreviewPresenter::OnCreate() {
    _open->Clicked.Subscribe(this, [this] { ExtentionsCanvases::EnableGroup(_canvasGroup); });
    _close->Clicked.Subscribe(this, [this] { ExtentionsCanvases::DisableGroup(_canvasGroup); });
    StartCoroutine(RotateClips());
}

Routine AdsPreviewPresenter::RotateClips() {
    // Three clips play as 0, 1, 2, 0. The list must not be empty, or `at` throws on the first
    // pass.
    for (std::size_t index = 0;; index = (index + 1) % _clips.size()) {
        _player->Play(_clips.at(index), {.Fade = 0});
        co_await RealSeconds(_waitTime);
    }
}

}  // namespace tarvelo::shell
