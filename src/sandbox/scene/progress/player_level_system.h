#pragma once

#include "sandbox/scene/progress/game_param.h"
#include "sandbox/scene/progress/general_data_handler.h"

namespace tarvelo::sandbox {

class GameParamFactory;

/// Turns experience into levels. It can be used once the parameters have been created.
class PlayerLevelSystem : public engine::Tracked {
public:
    PlayerLevelSystem(GameParamFactory& gameParamFactory, const GeneralDataHandler& dataHandler);

    int Level() const { return _levelParam->ValueInt(); }

    /// Earned since the last level.
    float Experience() const { return _experienceParam->Value(); }
    int ExperienceToNextLevel() const { return CalculateExperienceForNextLevel(Level()); }

    void AddExperience(int amount);
    int CalculateExperienceForNextLevel(int level) const;

    /// How many times that much experience fills the bar of that level; of the present one for a negative level.
    float GetExperienceProgressValue(float delta, int level = -1) const;

private:
    void TakeParams();

    engine::Ref<GameParamFactory> _gameParamFactory;
    engine::Config<GameBalance> _gameBalance;
    engine::Ref<GameParam> _levelParam;
    engine::Ref<GameParam> _experienceParam;
};

}  // namespace tarvelo::sandbox
