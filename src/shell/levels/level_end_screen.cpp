/*
 * Common part of the level-end screens: sets the title, opens the window and links the optional
 * button to a rewarded video. The button is enabled at each showing and disabled once a video
 * completes, after which `OnRewardedCompleted` decides what the reward is.
 */
#include "shell/levels/level_end_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_service.h"
#include "shell/levels/level_text_formatter.h"
#include "shell/sound/global_audio.h"

namespace tarvelo::shell {

using namespace engine;

void LevelEndScreen::Describe(Fields& fields) {
    AnimatedScreen::Describe(fields);
    fields.Required("levelHeader", _levelHeader);
    fields.Optional("rewardedButton", _rewardedButton);
}

void LevelEndScreen::Construct(InterLevelAudioFacade& audioFacade, services::AdsService& ads) {
    _audioFacade = audioFacade;
    _adsService = ads;
    if (_rewardedButton) _rewardedButton->Clicked.Subscribe(this, &LevelEndScreen::ShowVideo);
}

void LevelEndScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    _levelHeader->SetText(formatter.Format(levelNumber));
    if (_rewardedButton) _rewardedButton->SetInteractable(true);
    Activate();
}

void LevelEndScreen::ShowVideo() {
    _adsService->TryShowRewarded(this, [this] {
        // Comes before the handler, which may close the screen. A video that is not completed
        // leaves the button usable.
        _rewardedButton->SetInteractable(false);
        OnRewardedCompleted();
    });
}

}  // namespace tarvelo::shell
