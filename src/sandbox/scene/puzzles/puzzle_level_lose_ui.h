#pragma once

#include "sandbox/scene/puzzles/level_end_conditions.h"
#include "sandbox/scene/puzzles/ui_window.h"

namespace tarvelo::services {
class AdsService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

class IReloader;
class LevelSetUp;

/// Offers more shots for a video and, when that is turned down, a restart or the way home.
/// Actions: `Revive`, `DisagreeRevive`, `Restart`, `GoHome`.
class PuzzleLevelLoseUI : public UIWindow,
                          public IPuzzleLevelReviveCondition,
                          public IPuzzleLevelWinReaction,
                          public IPuzzleLevelLoseReaction,
                          public IPuzzleLevelReviveReaction {
public:
    void Describe(engine::Fields& fields) override;
    void Consturct(LevelSetUp& levelSetUp, IReloader& reloader, services::AdsService& adsService);

    /// Shows the video, which ends in `OnRewardEnd`.
    void Revive();
    void OnRewardEnd(bool rewarded);
    void DisagreeRevive() const;
    void Restart() const;
    void GoHome() const;

    // A video answers the one who asked for it, so there is nothing to listen to.
    void SubscribeRewardEvents() {}
    void UnsubscriveRewardEvents() {}

    /// A weight that is still falling can win a puzzle that was given up for lost.
    void OnLevelWin() override { Hide(); }
    void OnLevelLose() override { _reviveUI->SetActive(true); }
    void OnRevive() override { _reviveUI->SetActive(false); }

private:
    engine::Ref<engine::GameObject> _reviveUI;
    engine::Ref<engine::GameObject> _defaultUI;

    engine::Ref<LevelSetUp> _levelSetUp;
    engine::Ref<IReloader> _reloader;
    engine::Ref<services::AdsService> _adsService;
};

}  // namespace tarvelo::sandbox
