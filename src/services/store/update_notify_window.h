#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICompositeMaster;
}

namespace tarvelo::services {

class IRemoteConfigService;

/// Versions are compared as plain numbers: "1.10" is 1.1, a comma only groups digits, and "1.2.3" is 0.
float ParseVersion(std::string text);

/// Offers the store page when a newer version is out: at most once a run, and never during an event.
class UpdateNotifyWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IRemoteConfigService& remoteConfig, shell::ICompositeMaster& master);

private:
    void OnFetched();
    void Confirm();
    void Close();

    engine::Ref<engine::CanvasGroup> _canvas;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _confirm;
    std::string _androidLink;

    engine::Ref<IRemoteConfigService> _remoteConfig;
    engine::Ref<shell::ICompositeMaster> _compositeMaster;
    std::string _bandlVersion;
};

}  // namespace tarvelo::services
