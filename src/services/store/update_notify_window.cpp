/*
 * Offers an update when the fetched version is above the installed one. Construct hides the window
 * and subscribes to the fetch; each fetch repeats the check until the window has been shown, which
 * ends the subscription.
 */
#include "services/store/update_notify_window.h"

#include <locale>
#include <sstream>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "services/remote/remote_config_service.h"
#include "shell/app_config.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

float ParseVersion(std::string text) {
    std::erase(text, ',');
    std::istringstream stream(text);
    // Makes the dot the decimal mark whatever the global locale is.
    stream.imbue(std::locale::classic());

    float version = 0;
    char rest = 0;
    // Anything but white space after the number gives 0, as does text without a number: "1.5 " is
    // 1.5, but "1.5 beta" is 0.
    return stream >> version && !(stream >> rest) ? version : 0;
}

void UpdateNotifyWindow::Describe(Fields& fields) {
    fields.Required("canvas", _canvas);
    fields.Required("close", _close);
    fields.Required("confirm", _confirm);
    fields.Required("androidLink", _androidLink);
}

void UpdateNotifyWindow::Construct(IRemoteConfigService& remoteConfig, ICompositeMaster& master) {
    ExtentionsCanvases::DisableGroup(_canvas, 0);
    _remoteConfig = remoteConfig;
    _compositeMaster = master;
    _bandlVersion = AppConfig::Get().Version;

    remoteConfig.Fetched().Subscribe(this, &UpdateNotifyWindow::OnFetched);
    _close->Clicked.Subscribe(this, &UpdateNotifyWindow::Close);
    _confirm->Clicked.Subscribe(this, &UpdateNotifyWindow::Confirm);
}

void UpdateNotifyWindow::OnFetched() {
    // Keeps the subscription, so a fetch that arrives later in the default mode can still open the
    // window.
    if (_compositeMaster->GameMode() != GameMode::Default) return;

    const float installed = ParseVersion(_bandlVersion);
    const float newest = _remoteConfig->GetFloat(RemoteFloatType::BandleVersionValue);
    // Equal versions show nothing. An installed version that can't be read counts as 0, so any
    // remote value above 0 opens the window.
    if (installed >= newest) return;

    LogInfo("Current version {} => Remote version {}", installed, newest);
    ExtentionsCanvases::EnableGroup(_canvas);
    _remoteConfig->Fetched().Unsubscribe(this);
}

void UpdateNotifyWindow::Confirm() {
    App().OpenUrl(_androidLink);
    Close();
}

void UpdateNotifyWindow::Close() { ExtentionsCanvases::DisableGroup(_canvas); }

}  // namespace tarvelo::services
