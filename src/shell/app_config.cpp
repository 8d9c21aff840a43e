/*
 * Loads the build's settings from the "app" content: version, save key and save IV are required,
 * the SDK key and the ads flag optional.
 */
#include "shell/app_config.h"

#include "engine/content/content_library.h"

namespace tarvelo::shell {

using namespace engine;

const AppConfig& AppConfig::Get() { return Content().Load<AppConfig>("app"); }

void AppConfig::Describe(Fields& fields) {
    fields.Required("version", Version);
    fields.Required("save_key", SaveKey);
    fields.Required("save_iv", SaveIV);
    fields.Optional("sdk_key", SdkKey);
    fields.Optional("ads_ready", AdsReady);
}

}  // namespace tarvelo::shell
