/*
 * Declares the day and night switch, ISkyHandler, and the component that carries it out on sprite
 * renderers. Callers can change the time of day through the interface without knowing the game
 * mode, which Construct fixes beforehand.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::grimhold {

class ISkyHandler {
public:
    virtual ~ISkyHandler() = default;
    virtual void SetDayEnvironment() = 0;
    virtual void SetNightEnvironment() = 0;
};

/// The sky over the base: day while the player prepares, night while the enemies come.
class NatureEnvironmentHandler : public engine::Component, public ISkyHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::GameMode gameMode);
    void SetDayEnvironment() override;
    void SetNightEnvironment() override;
    bool IsNight() const { return _isNight; }

private:
    void Show(engine::Sprite sky, const std::vector<engine::Sprite>& trees);

    engine::Ref<engine::SpriteRenderer> _skySpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _groundSpriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _treeSpriteRenderers;
    engine::Sprite _daybackground;
    engine::Sprite _nightbackground;
    engine::Sprite _nightBackgroundGorvak;
    engine::Sprite _dayBackgroundGorvak;
    engine::Sprite _ground;
    engine::Sprite _groundGorvak;
    // Entry i belongs to renderer i in _treeSpriteRenderers, so the order of all three lists must
    // agree.
    std::vector<engine::Sprite> _nightTrees;
    std::vector<engine::Sprite> _dayTrees;
    // This and the day sprite are filled by Construct and stay the same until it runs again.
    engine::Sprite _currentNightSprite;
    engine::Sprite _currentDaySprite;
    // Kept after Construct because Show needs it at every switch to decide whether to touch the
    // trees.
    shell::GameMode _gameMode = shell::GameMode::Default;
    bool _isNight = false;
};

}  // namespace tarvelo::grimhold
