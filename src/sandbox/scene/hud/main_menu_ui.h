#pragma once

#include "sandbox/scene/controls/character_controlls_buttons.h"
#include "sandbox/scene/hud/reward_buttons.h"
#include "sandbox/scene/hud/time_menu.h"

namespace tarvelo::shell {
class CoinsView;
class LoadSceneButton;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class FlyIconsFabric;
class GameComponets;
class ISurpriseSpawner;

/// The top of the sandbox's HUD. Slow motion ends with it, so that none leaks into the next scene.
class MainMenuUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Adds its control buttons to the record.
    void Construct(GameComponets& gameComponets, ISurpriseSpawner& surpriseSpawner);

    const ICharacterControllsButtons& CharacterControllsButtons() const { return _characterControllsButtons; }

private:
    void OnDestroy() override { _timeMenu.ResetTime(); }

    void PublishButtons(GameComponets& gameComponets) const;

    sandbox::CharacterControllsButtons _characterControllsButtons;
    engine::Ref<FlyIconsFabric> _flyIconsFabric;
    TimeMenu _timeMenu;
    engine::Ref<shell::CoinsView> _coinsView;
    engine::Ref<shell::LoadSceneButton> _loadSceneButton;
    engine::Ref<CoinsRewardButton> _rewardButton;
    SurpriseButton _surpriseButton;
};

}  // namespace tarvelo::sandbox
