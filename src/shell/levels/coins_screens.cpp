/*
 * Adds the coin amount, a looping icon animation and a win or lose sound to the common level-end
 * screen. Each `Activate` and `Describe` calls its base first, so the layers build on one another.
 * The buttons merely deactivate the screen; what follows is decided by the callback that its owner
 * has set.
 */
#include "shell/levels/coins_screens.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "shell/levels/level_text_formatter.h"
#include "shell/sound/global_audio.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float ThrobScale = 0.1F;
constexpr float ThrobSeconds = 1;

}  // namespace

void CoinsScreen::Describe(Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Required("icon", _icon);
    fields.Required("coinsText", _coinsText);
}

void CoinsScreen::SetCoins(int coins) const { _coinsText->SetText(fmt::format("+{}", coins)); }

void CoinsScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    LevelEndScreen::Activate(levelNumber, formatter);
    // Ends a loop left from an earlier showing, so that two never run on the icon at once and the
    // new one starts from full size.
    StillIcon();
    _tween = Tweens().PunchScale(_icon, ThrobScale, ThrobSeconds).Loop(LoopType::Restart);
}

void CoinsScreen::Deactivate() {
    // The loop restarts for ever, so it has to be killed here.
    StillIcon();
    LevelEndScreen::Deactivate();
}

// Killing a tween can leave the icon partway through a throb, hence the reset of its scale
// afterwards.
void CoinsScreen::StillIcon() {
    Tweens().Kill(_tween);
    _icon->SetLocalScale({1, 1});
}

void WinScreen::Describe(Fields& fields) {
    CoinsScreen::Describe(fields);
    fields.Required("rewardedButtonText", _rewardedButtonText);
    // Content refers to this action by name, so renaming it here means renaming it there too.
    fields.Action("OnNextButtonPressed", [this] { Deactivate(); });
}

void WinScreen::SetRewardedText(std::string_view text) const { _rewardedButtonText->SetText(text); }

void WinScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    CoinsScreen::Activate(levelNumber, formatter);
    _audioFacade->PlayWin();
}

void LoseScreen::Describe(Fields& fields) {
    CoinsScreen::Describe(fields);
    fields.Action("OnRestartButtonPressed", [this] { Deactivate(); });
}

void LoseScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    CoinsScreen::Activate(levelNumber, formatter);
    _audioFacade->PlayLose();
}

}  // namespace tarvelo::shell
