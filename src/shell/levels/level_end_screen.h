#pragma once

#include <functional>

#include "shell/screens/animated_screen.h"

namespace tarvelo::engine {
class Button;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
}

namespace tarvelo::shell {

class InterLevelAudioFacade;
class LevelTextFormatter;

/// Base of the windows between two levels. Its `rewardedButton`, if it has one, offers one video a showing.
class LevelEndScreen : public AnimatedScreen {
public:
    /// Runs when the video has been watched to its end.
    std::function<void()> OnRewardedCompleted;

    void Describe(engine::Fields& fields) override;
    void Construct(InterLevelAudioFacade& audioFacade, services::AdsService& ads);

    using AnimatedScreen::Activate;
    virtual void Activate(int levelNumber, const LevelTextFormatter& formatter);

protected:
    LevelEndScreen() = default;

    engine::Ref<InterLevelAudioFacade> _audioFacade;

private:
    void ShowVideo();

    engine::Ref<engine::Label> _levelHeader;
    engine::Ref<engine::Button> _rewardedButton;

    engine::Ref<services::AdsService> _adsService;
};

}  // namespace tarvelo::shell
