#pragma once

#include "sandbox/scene/puzzles/level_end_conditions.h"
#include "sandbox/scene/puzzles/ui_window.h"

namespace tarvelo::sandbox {

/// The cheer for the winning shot.
class PuzzleLevelWinUI : public UIWindow, public IPuzzleLevelWinReaction {
public:
    void OnLevelWin() override { Show(); }
};

}  // namespace tarvelo::sandbox
