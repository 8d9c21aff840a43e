#pragma once

#include <vector>

#include "engine/content/template.h"
#include "sandbox/scene/puzzles/level_end_conditions.h"
#include "sandbox/scene/puzzles/ui_window.h"

namespace tarvelo::sandbox {

/// An icon for each shot that is left, for as long as the puzzle is being played.
class LevelAmmoUI : public UIWindow,
                    public IPuzzleLevelWinReaction,
                    public IPuzzleLevelLoseReaction,
                    public IPuzzleLevelReviveReaction {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows no more than `defaultbulletAmount`.
    void DisplayAmmo(int ammo);

    void OnLevelWin() override { Hide(); }
    void OnLevelLose() override { Hide(); }
    void OnRevive() override { Show(); }

private:
    int _defaultbulletAmount = 0;
    engine::Template<> _bulletPrefab;
    engine::Ref<engine::GameObject> _bulletsParent;

    std::vector<engine::Ref<engine::GameObject>> _bullets;
};

}  // namespace tarvelo::sandbox
