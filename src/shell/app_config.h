#pragma once

#include <string>

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::shell {

/// The settings of this build, from content/app.yaml.
struct AppConfig {
    std::string Version;
    std::string SaveKey;
    std::string SaveIV;
    std::string SdkKey;
    bool AdsReady = true;

    static const AppConfig& Get();
    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::shell
