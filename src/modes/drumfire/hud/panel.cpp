/*
 * Shows and hides parts of the duel's interface: bars that follow a resource, and the three end
 * screens. A bar redraws when its resource raises OnChange. The end screens are hidden and given
 * their level number when constructed, and OnGameEnd later opens one of them by result and kind of
 * level. Opening the boss screen also reports the event as done, unless that has already happened.
 */
#include "modes/drumfire/hud/panel.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modes/drumfire/tanks/resource.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

constexpr std::string_view LanguageCode = "en";

// The looped count grows by one with each win and does not restart after a boss, so after 6 wins
// this gives "Level 7". The screens call it once, in Construct, so their text does not follow
// later wins.
std::string LevelLine(shell::SessionProgressService& progress) {
    return fmt::format("{} {}", InGameTexts::Level().GetCurrentTranslate(),
                       progress.TankBattleData().TankBattleEventLevelCompletedLooped + 1);
}

}  // namespace

void Panel::Show() { Object().SetActive(true); }

void Panel::Hide() { Object().SetActive(false); }

void ResourceView::Describe(Fields& fields) { fields.Required("slider", _slider); }

void ResourceView::Construct(Resource& resource) {
    _resource = &resource;
    resource.OnChange.Subscribe(this, &ResourceView::UpdateView);
    // Fills the bar at once, without waiting for the first change.
    UpdateView();
}

void ResourceView::UpdateView() {
    if (_resource == nullptr) return;
    _slider->SetRange(0, _resource->Max);
    _slider->SetValue(_resource->Current);
}

const std::string& InGameText::GetCurrentTranslate() const {
    if (LanguageCode == "ru") return _ru;
    if (LanguageCode == "tr") return _tr;
    return _en;
}

// The static text lives until the program ends, so references into it stay valid.
const InGameText& InGameTexts::Level() {
    static const InGameText level("Level", "Уровень", "Seviye");
    return level;
}

void EndLevelUI::Describe(Fields& fields) { fields.Required("level", _level); }

void EndLevelUI::Construct(shell::SessionProgressService& progress) {
    Hide();
    _level->SetText(LevelLine(progress));
}

void WinBossLevelUI::Describe(Fields& fields) { fields.Required("level", _level); }

void WinBossLevelUI::Construct(services::IEventRewardHandler& eventRewardHandler,
                               shell::SessionProgressService& progress) {
    Hide();
    _eventRewardHandler = &eventRewardHandler;
    _level->SetText(LevelLine(progress));
}

void WinBossLevelUI::ReportEventDone() {
    // The null test comes first, so a call before Construct does not use up the single report. The
    // flag is set before the handler runs, so a nested call returns here.
    if (_eventRewardHandler == nullptr || std::exchange(_isReported, true)) return;
    _eventRewardHandler->OnEventDone(shell::EventName::Drumfire);
}

void WinBossLevelUI::Show() {
    Object().SetActive(true);
    ReportEventDone();
}

void EndGameUI::Describe(Fields& fields) {
    fields.Required("winDefaultLevelUI", _winDefaultLevelUI);
    fields.Required("loseDefaultLevelUI", _loseDefaultLevelUI);
    fields.Required("winBossLevelUI", _winBossLevelUI);
}

void EndGameUI::Construct(services::IEventRewardHandler& eventRewardHandler, shell::SessionProgressService& progress) {
    _winDefaultLevelUI->Construct(progress);
    _loseDefaultLevelUI->Construct(progress);
    _winBossLevelUI->Construct(eventRewardHandler, progress);
}

void EndGameUI::OnGameEnd(bool isPlayerWin, bool isBossLevel) {
    Object().SetActive(true);
    if (isPlayerWin && isBossLevel) {
        _winBossLevelUI->Show();
    } else if (isPlayerWin) {
        _winDefaultLevelUI->Show();
    } else {
        // A lost boss level ends here too: isBossLevel matters only for a win.
        _loseDefaultLevelUI->Show();
    }
}

}  // namespace tarvelo::drumfire
