/*
 * Shows the win screen for a finished event, with the reward picture that belongs to the event's
 * mode. The mode has to be set before `Activate`, because the display handler looks up the
 * matching view at that moment. Closing goes through the same `Deactivate` as the other level-end
 * screens.
 */
#include "shell/levels/event_win_screen.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "shell/levels/level_text_formatter.h"
#include "shell/sound/global_audio.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::shell {

using namespace engine;

void EventRewardView::Describe(Fields& fields) {
    fields.Required("gameMode", _gameMode);
    fields.Required("canvasGroup", _canvasGroup);
}

void EventRewardView::Show() const { ExtentionsCanvases::EnableGroup(_canvasGroup); }

void RewardDisplayHandler::Describe(Fields& fields) {
    fields.Required("rewardViews", _rewardViews);
    fields.Optional("headerComplete", _headerComplete);
    fields.Required("headerUnlocked", _headerUnlocked);
}

void RewardDisplayHandler::Show() const {
    // Takes the first view whose mode matches. With no match no picture is enabled, but the
    // headers still switch.
    const auto view = std::ranges::find(_rewardViews, _gameMode, &EventRewardView::GameMode);
    if (view != _rewardViews.end()) (*view)->Show();
    // The two headers exclude each other; only the completed one may be left out of the content.
    if (_headerComplete) _headerComplete->SetActive(false);
    _headerUnlocked->SetActive(true);
}

void EventWinScreen::Describe(Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Required("rewardDisplayHandler", _rewardDisplayHandler);
    fields.Action("OnNextButtonPressed", [this] { Deactivate(); });
}

void EventWinScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    LevelEndScreen::Activate(levelNumber, formatter);
    // Runs on every showing, after the base has set the title and started to open the screen.
    _rewardDisplayHandler.Show();
    _audioFacade->PlayWin();
}

}  // namespace tarvelo::shell
