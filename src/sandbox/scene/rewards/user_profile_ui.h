#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Label;
class Slider;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class GameParamFactory;
class PlayerLevelSystem;

/// The profile bar: the player's level, the way to the next one, and the soft currency.
class UserProfileUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Before or after the parameters have been created.
    void Construct(PlayerLevelSystem& playerLevelSystem, GameParamFactory& gameParamFactory);

private:
    void WatchParams();
    void Draw();

    engine::Ref<engine::Label> _softValue;
    engine::Ref<engine::Label> _level;
    engine::Ref<engine::Slider> _levelProgress;
    engine::Ref<PlayerLevelSystem> _playerLevelSystem;
    engine::Ref<GameParamFactory> _gameParamFactory;
};

}  // namespace tarvelo::sandbox
