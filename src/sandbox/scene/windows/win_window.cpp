/*
 * Plays the results of a won level and then pays them out. `Open` resets the view from the real
 * level and starts a coroutine that fills the collectable slots, counts up the rewards and runs
 * the experience bar through as many levels as were gained. This moves only `_fakeLevel`, so the
 * gap between it and the real level tells the exits which level rewards are due. Both exits pay
 * through `ApplyRewards` before they load a scene.
 */
#include "sandbox/scene/windows/win_window.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/collectables/collectable_element_ui.h"
#include "sandbox/scene/levels/level_meta.h"
#include "sandbox/scene/levels/reloader.h"
#include "sandbox/scene/progress/player_level_system.h"
#include "sandbox/scene/rewards/level_up_panel.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float Delay = 0.3F;  // real seconds between two slots
constexpr float FillDuration = 1.5F;
constexpr float ShowDuration = 0.75F;

}  // namespace

void WinWindow::Describe(Fields& fields) {
    fields.Required("levelCompletePanel", _levelCompletePanel);
    fields.Required("levelUpPanel", _levelUpPanel);
    fields.Required("continueButtons", _continueButtons);
    fields.Required("continueButton", _continueButton);
    fields.Required("backButton", _backButton);
    fields.Required("locationBonusText", _locationBonusText);
    fields.Required("collectableBonusText", _collectableBonusText);
    fields.Required("levelText", _levelText);
    fields.Required("nextLevelText", _nextLevelText);
    fields.Required("currentExperience", _currentExperience);
    fields.Required("newExperience", _newExperience);
    fields.Required("collectablePrefab", _collectablePrefab);
    fields.Required("collectableParent", _collectableParent);
    fields.Required("collectableSize", _collectableSize);
}

void WinWindow::Construct(IReloader& reloader, LevelMeta& levelMeta, PlayerLevelSystem& playerLevelSystem) {
    _reloader = reloader;
    _levelMeta = levelMeta;
    _playerLevelSystem = playerLevelSystem;
    _continueButton->OnClick.Subscribe(this, &WinWindow::Continue);
    _backButton->OnClick.Subscribe(this, &WinWindow::GoHome);
}

// Slots are filled in the order in which they were added, and their number caps how many can be
// filled.
void WinWindow::AddCollectables(Sprite sprite) {
    const Ref<CollectableElementUI> slot = Instantiate(_collectablePrefab, _collectableParent);
    RectTransform::Of(slot->Object()).SetSize(_collectableSize);
    slot->SetSprite(sprite);
    _collectableElementUis.push_back(slot);
}

void WinWindow::Open() {
    BaseWindow::Open();
    _continueButtons->SetLocalScale({});
    _backButton->Object().SetLocalScale({});
    // The buttons stay off until the bar is done, because `_fakeLevel` is final only then and both
    // exits rely on it.
    SetButtonsInteractable(false);

    _fakeLevel = _playerLevelSystem->Level();
    ShowFakeLevel();
    _locationBonusText->SetText("0");
    _collectableBonusText->SetText("0");
    _currentExperience->SetValue(_playerLevelSystem->GetExperienceProgressValue(_playerLevelSystem->Experience()));
    // Both bars start level; only this one moves ahead, so the difference between them is what was
    // gained.
    _newExperience->SetValue(_currentExperience->Value());
    StartCoroutine(ShowResult());
}

Routine WinWindow::ShowResult() {
    co_await FillCollectables();

    Tweens().Scale(_continueButtons, 1, ShowDuration).Eased(Ease::OutBack);
    Tweens().Scale(_backButton->Object(), 1, ShowDuration).Eased(Ease::OutBack);
    co_await FillReward();
    SetButtonsInteractable(true);
}

/// Counts the experience and the soft currency up, and runs the bar ahead with the experience.
Routine WinWindow::FillReward() {
    const int experience = _levelMeta->GetTotalReward(ParamType::Experience);
    // Neither count is awaited, so both run alongside the bar.
    CountUp(_locationBonusText, experience);
    CountUp(_collectableBonusText, _levelMeta->GetTotalReward(ParamType::SoftValue));
    // A gain of zero is kept out, since `FillExperience` divides by the rounded-up progress.
    if (experience > 0) co_await FillExperience(static_cast<float>(experience));
}

Routine WinWindow::FillCollectables() {
    const int found = std::min(_levelMeta->TotalCollectable(), static_cast<int>(_collectableElementUis.size()));
    const int known = _levelMeta->AlreadyCollected();
    for (int i = 0; i < found; ++i) {
        // Slots collected before fill at once and without a punch. With five to fill and two
        // known, slots 0 and 1 appear immediately, 2 follows in the same moment with a punch, and
        // 3 and 4 each wait 0.3 seconds.
        if (i > known) co_await RealSeconds(Delay);
        _collectableElementUis[i]->Fill();
        if (i >= known) _collectableElementUis[i]->PunchAnimation();
    }
}

Routine WinWindow::FillExperience(float amount) {
    float experience = _playerLevelSystem->Experience() + amount;
    float progress = _playerLevelSystem->GetExperienceProgressValue(experience, _fakeLevel);
    // Splits the fill time over the expected passes: a progress of 1.3 rounds up to 2, so each
    // pass takes 0.75 seconds. The value is set once, even if later levels need a different
    // amount.
    const float duration = FillDuration / std::ceil(progress);
    while (true) {
        const Ref<Tween> filling =
            Tweens().Property(_newExperience, &Slider::Value, &Slider::SetValue, std::min(progress, 1.0F), duration);
        co_await Finished(filling);
        // Below 1 the bar has stopped inside a level. Exactly 1 counts as a level gained, and the
        // next pass starts from an empty bar.
        if (progress < 1) co_return;

        // The cost is that of the level just filled; the increment takes effect after it is read,
        // so the progress below is for the next level.
        experience -= static_cast<float>(_playerLevelSystem->CalculateExperienceForNextLevel(_fakeLevel++));
        progress = _playerLevelSystem->GetExperienceProgressValue(experience, _fakeLevel);
        // The experience from before the win belonged to the level that is now full, so the old
        // bar has nothing to show in this one.
        _currentExperience->SetValue(0);
        _newExperience->SetValue(0);
        ShowFakeLevel();
    }
}

void WinWindow::CountUp(Ref<Label> label, int total) {
    // Leaves the "0" that `Open` has set.
    if (total <= 0) return;
    // Rounding up shows whole numbers on the way, 41.2 as 42, and still ends on the exact total.
    Tweens().Between(0, static_cast<float>(total), FillDuration,
                     [label](float value) { label->SetText(fmt::format("+{}", std::ceil(value))); });
}

void WinWindow::ShowFakeLevel() const {
    _levelText->SetText(std::to_string(_fakeLevel));
    _nextLevelText->SetText(std::to_string(_fakeLevel + 1));
}

void WinWindow::SetButtonsInteractable(bool isInteractable) const {
    _continueButton->SetInteractable(isInteractable);
    _backButton->SetInteractable(isInteractable);
}

void WinWindow::Continue() {
    // The first press may only bring up the level-up panel. The next one finds it open, and goes
    // on to pay and load.
    if (ShowLevelUp()) return;
    ApplyRewards();
    _reloader->LoadNextLocation();
}

void WinWindow::GoHome() {
    // Going home skips the panel, so its rewards are prepared here, while `Level` still gives the
    // level before payment.
    _levelUpPanel->PrepareRewards(_playerLevelSystem->Level(), _fakeLevel);
    ApplyRewards();
    _reloader->LoadMenu();
}

bool WinWindow::ShowLevelUp() {
    if (_levelUpPanel->IsOpened() || _playerLevelSystem->Level() >= _fakeLevel) return false;
    _levelUpPanel->Show(_playerLevelSystem->Level(), _fakeLevel);
    // Without rewards there is nothing to stop for, and `Continue` moves on in the same press.
    if (!_levelUpPanel->HaveRewards()) return false;

    _levelCompletePanel->SetActive(false);
    // Off for 0.75 seconds, so a double tap on continue does not skip the panel.
    SetButtonsInteractable(false);
    Tweens().DelayedCall(ShowDuration, [this] { SetButtonsInteractable(true); });
    return true;
}

void WinWindow::ApplyRewards() const {
    // Off before anything is paid, so another tap during the load cannot pay twice.
    SetButtonsInteractable(false);
    _levelUpPanel->ApplyRewards();
    _levelMeta->ApplyReward();
}

}  // namespace tarvelo::sandbox
