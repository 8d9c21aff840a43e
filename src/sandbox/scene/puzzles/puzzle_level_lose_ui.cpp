/*
 * Runs the choice after a lost puzzle. Reviving goes through a rewarded video: if the reward is
 * earned, the event goes out and comes back through LevelEndConditions to OnRevive, which hides
 * the offer. The remaining buttons go straight to the reloader.
 */
#include "sandbox/scene/puzzles/puzzle_level_lose_ui.h"

#include "engine/content/fields.h"
#include "sandbox/scene/levels/level_set_up.h"
#include "sandbox/scene/levels/reloader.h"
#include "services/ads/ads_service.h"

namespace tarvelo::sandbox {

using namespace engine;

void PuzzleLevelLoseUI::Describe(Fields& fields) {
    fields.Required("reviveUI", _reviveUI);
    fields.Required("defaultUI", _defaultUI);
    fields.Action("Revive", [this] { Revive(); });
    fields.Action("DisagreeRevive", [this] { DisagreeRevive(); });
    fields.Action("Restart", [this] { Restart(); });
    fields.Action("GoHome", [this] { GoHome(); });
}

void PuzzleLevelLoseUI::Consturct(LevelSetUp& levelSetUp, IReloader& reloader, services::AdsService& adsService) {
    _levelSetUp = levelSetUp;
    _reloader = reloader;
    _adsService = adsService;
}

void PuzzleLevelLoseUI::Revive() {
    _adsService->TryShowRewarded(
        this, [this] { OnRewardEnd(true); }, [this] { OnRewardEnd(false); });
}

// A video that ends without a reward leads to the same place as turning the offer down.
void PuzzleLevelLoseUI::OnRewardEnd(bool rewarded) { rewarded ? Revived() : DisagreeRevive(); }

void PuzzleLevelLoseUI::DisagreeRevive() const {
    _reviveUI->SetActive(false);
    _defaultUI->SetActive(true);
}

void PuzzleLevelLoseUI::Restart() const { _reloader->ReloadLocation(); }

void PuzzleLevelLoseUI::GoHome() const { _reloader->LoadMenu(); }

}  // namespace tarvelo::sandbox
