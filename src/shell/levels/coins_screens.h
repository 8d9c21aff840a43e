#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "shell/levels/level_end_screen.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
class Label;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

class LevelTextFormatter;

/// What the win and the lose screen share: the level's pay, under an icon that throbs until the screen is closed.
class CoinsScreen : public LevelEndScreen {
public:
    void Describe(engine::Fields& fields) override;

    void SetCoins(int coins) const;
    void Activate(int levelNumber, const LevelTextFormatter& formatter) override;
    void Deactivate() override;

protected:
    CoinsScreen() = default;

private:
    void StillIcon();

    engine::Ref<engine::GameObject> _icon;
    engine::Ref<engine::Label> _coinsText;

    engine::Ref<engine::Tween> _tween;
};

class WinScreen : public CoinsScreen {
public:
    void Describe(engine::Fields& fields) override;

    void SetRewardedText(std::string_view text) const;
    void Activate(int levelNumber, const LevelTextFormatter& formatter) override;

private:
    engine::Ref<engine::Label> _rewardedButtonText;
};

class LoseScreen : public CoinsScreen {
public:
    void Describe(engine::Fields& fields) override;

    void Activate(int levelNumber, const LevelTextFormatter& formatter) override;
};

}  // namespace tarvelo::shell
