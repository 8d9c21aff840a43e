/*
 * Trades files with the local services in the player's data directory: remote values go out as one
 * text, analytics reports come back as one JSON object a line. The boot and restart helpers both
 * end at the menu.
 */
#include "support/services_test.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/scene_manager.h"
#include "services/local/local_analytics.h"
#include "services/local/local_remote_config.h"

namespace tarvelo {

void ServicesTest::WriteRemoteValues(const std::string& json) const {
    std::ofstream(player.DataDirectory() / services::LocalRemoteConfig::FileName) << json;
}

std::vector<std::string> ServicesTest::Reported(const std::string& name) const {
    std::vector<std::string> reports;
    std::ifstream file(player.DataDirectory() / services::LocalAnalytics::FileName);
    for (std::string line; std::getline(file, line);) {
        // The ordered kind keeps the parameters as they were written; plain json would sort the
        // keys in the dump.
        const auto report = nlohmann::ordered_json::parse(line);
        if (report.at("name") == name) reports.push_back(report.at("parameters").dump());
    }
    return reports;
}

double ServicesTest::BootToMenu() {
    player.Boot();
    // A miss is recorded but does not stop the test, so the time is returned even then.
    EXPECT_TRUE(player.WaitUntil([] { return engine::Scenes().ActiveName() == "Menu"; }, 10));
    return engine::Time().RealNow();
}

void ServicesTest::RestartToMenu(double secondsAway) {
    player.Restart(secondsAway);
    player.Open("Menu");
}

}  // namespace tarvelo
