#pragma once

#include <string>
#include <vector>

#include "shell/boot/composite_master.h"
#include "support/engine_test.h"

namespace tarvelo {

/// For tests that talk to the stand-ins for the outside services.
class ServicesTest : public EngineTest {
protected:
    static shell::CompositeMaster& Master() { return *shell::CompositeMaster::Instance(); }

    /// What the next fetch of the remote values finds.
    void WriteRemoteValues(const std::string& json) const;

    /// The parameters of each analytics event of that name in this run, as JSON.
    std::vector<std::string> Reported(const std::string& name) const;

    /// Starts the game, and returns the seconds that the menu took to come.
    double BootToMenu();
    void RestartToMenu(double secondsAway = 0);
};

}  // namespace tarvelo
