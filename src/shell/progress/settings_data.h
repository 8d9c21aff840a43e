#pragma once

#include "engine/storage/nested.h"

namespace tarvelo::shell {

/// What the settings file holds.
struct SettingsData {
    bool IsMusic = true;
    bool IsSound = true;
    bool IsVibration = true;

    void ListMembers(engine::RecordMembers& members);
};

}  // namespace tarvelo::shell
