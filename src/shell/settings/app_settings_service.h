#pragma once

#include "engine/core/application.h"

namespace tarvelo::shell {

/// The settings that the player has no say in.
class AppSettingsService {
public:
    void ApplySetting() const { engine::App().SetScreenAlwaysOn(true); }
};

}  // namespace tarvelo::shell
