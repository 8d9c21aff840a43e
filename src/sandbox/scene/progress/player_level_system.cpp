/*
 * Turns earned experience into levels, using two shared parameters from the factory and the
 * balance numbers. The parameters are empty until the factory has created them, so the constructor
 * takes them at once and again on `OnParamsCreated`.
 */
#include "sandbox/scene/progress/player_level_system.h"

#include "engine/core/log.h"
#include "sandbox/scene/progress/game_param_factory.h"

namespace tarvelo::sandbox {

using namespace engine;

PlayerLevelSystem::PlayerLevelSystem(GameParamFactory& gameParamFactory, const GeneralDataHandler& dataHandler)
    : _gameParamFactory(gameParamFactory), _gameBalance(dataHandler.GameBalance()) {
    TakeParams();
    gameParamFactory.OnParamsCreated.Subscribe(this, &PlayerLevelSystem::TakeParams);
}

void PlayerLevelSystem::AddExperience(int amount) {
    _experienceParam->ChangeValue(amount);
    // One gain can pass several levels. The cost is paid before the level rises, because it
    // depends on the level.
    while (_experienceParam->ValueInt() >= ExperienceToNextLevel()) {
        _experienceParam->ChangeValue(-ExperienceToNextLevel());
        _levelParam->ChangeValue(1);
        LogInfo("Congratulations! You've reached level {} and earned a new reward!", Level());
    }
}

// With a base of 100 and a step of 50, level 3 takes 100 + 50 * 2 = 200. The minimum of 1 keeps
// the loop in `AddExperience` finite and the progress division defined.
int PlayerLevelSystem::CalculateExperienceForNextLevel(int level) const {
    const float needed = _gameBalance->LevelBaseXP + _gameBalance->XPPerLevel * static_cast<float>(level - 1);
    return std::max(static_cast<int>(std::ceil(needed)), 1);
}

float PlayerLevelSystem::GetExperienceProgressValue(float delta, int level) const {
    return delta / static_cast<float>(CalculateExperienceForNextLevel(level < 0 ? Level() : level));
}

void PlayerLevelSystem::TakeParams() {
    _levelParam = _gameParamFactory->GetParam(ParamType::Level);
    _experienceParam = _gameParamFactory->GetParam(ParamType::Experience);
}

}  // namespace tarvelo::sandbox
