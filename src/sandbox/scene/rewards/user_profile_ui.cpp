/*
 * Shows the level, the experience progress and the soft currency, and redraws all three whenever
 * one of the parameters behind them changes. Construct stores both sources and then starts
 * watching, at once if the parameters exist, otherwise when the factory announces them.
 */
#include "sandbox/scene/rewards/user_profile_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "sandbox/scene/progress/game_param_factory.h"
#include "sandbox/scene/progress/player_level_system.h"
#include "sandbox/scene/rewards/number_converter.h"

namespace tarvelo::sandbox {

using namespace engine;

void UserProfileUI::Describe(Fields& fields) {
    fields.Required("softValue", _softValue);
    fields.Required("level", _level);
    fields.Required("levelProgress", _levelProgress);
}

void UserProfileUI::Construct(PlayerLevelSystem& playerLevelSystem, GameParamFactory& gameParamFactory) {
    _playerLevelSystem = playerLevelSystem;
    _gameParamFactory = gameParamFactory;
    // The level parameter stands for the whole set: WatchParams dereferences each of its three
    // parameters, so it must not run before they exist.
    if (gameParamFactory.GetParam(ParamType::Level)) {
        WatchParams();
    } else {
        gameParamFactory.OnParamsCreated.Subscribe(this, &UserProfileUI::WatchParams);
    }
}

void UserProfileUI::WatchParams() {
    for (const ParamType type : {ParamType::SoftValue, ParamType::Experience, ParamType::Level}) {
        _gameParamFactory->GetParam(type)->OnValueChange.Subscribe(this, &UserProfileUI::Draw);
    }
    // Fills the bar before the first change arrives.
    Draw();
}

void UserProfileUI::Draw() {
    _levelProgress->SetValue(_playerLevelSystem->GetExperienceProgressValue(_playerLevelSystem->Experience()));
    _level->SetText(std::to_string(_playerLevelSystem->Level()));
    _softValue->SetText(
        NumberConverter::ConvertToString(_gameParamFactory->GetParam(ParamType::SoftValue)->ValueInt()));
}

}  // namespace tarvelo::sandbox
