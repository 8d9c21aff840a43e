#pragma once

#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::engine {
class Label;
class Slider;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseButton;
class CollectableElementUI;
class IReloader;
class LevelMeta;
class LevelUpPanel;
class PlayerLevelSystem;

/// Shows what a won level has earned: the collectables, and then the experience and the soft currency.
/// Nothing is paid until the player leaves it, so its bar runs ahead of the real level.
class WinWindow : public BaseWindow {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IReloader& reloader, LevelMeta& levelMeta, PlayerLevelSystem& playerLevelSystem);

    /// Adds an empty slot.
    void AddCollectables(engine::Sprite sprite);
    void Open() override;

private:
    engine::Routine ShowResult();
    engine::Routine FillCollectables();
    engine::Routine FillReward();
    engine::Routine FillExperience(float amount);
    void CountUp(engine::Ref<engine::Label> label, int total);
    void ShowFakeLevel() const;
    void SetButtonsInteractable(bool isInteractable) const;

    void Continue();
    void GoHome();
    bool ShowLevelUp();
    void ApplyRewards() const;

    engine::Ref<engine::GameObject> _levelCompletePanel;
    engine::Ref<LevelUpPanel> _levelUpPanel;
    engine::Ref<engine::GameObject> _continueButtons;
    engine::Ref<BaseButton> _continueButton;
    engine::Ref<BaseButton> _backButton;
    engine::Ref<engine::Label> _locationBonusText;     // experience
    engine::Ref<engine::Label> _collectableBonusText;  // soft currency
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _nextLevelText;
    engine::Ref<engine::Slider> _currentExperience;
    engine::Ref<engine::Slider> _newExperience;
    engine::Template<CollectableElementUI> _collectablePrefab;
    engine::Ref<engine::GameObject> _collectableParent;
    engine::Vec2 _collectableSize;

    engine::Ref<IReloader> _reloader;
    engine::Ref<LevelMeta> _levelMeta;
    engine::Ref<PlayerLevelSystem> _playerLevelSystem;
    std::vector<engine::Ref<CollectableElementUI>> _collectableElementUis;
    int _fakeLevel = 0;  // the one that the bar shows
};

}  // namespace tarvelo::sandbox
