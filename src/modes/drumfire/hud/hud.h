#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Image;
class RectTransform;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::services {
class IEventRewardHandler;
}

namespace tarvelo::drumfire {

class ControlCanvas;
class EndGameUI;
class EnemyTank;
class PlayerTank;
class ResourceView;

/// An arrow at the edge of the screen toward something that has left it.
class PointingArrow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(engine::GameObject& target);

private:
    void OnLateUpdate() override;

    float _heightOffset = 90;  // pixels from the edges
    float _widthOffset = 90;
    engine::Ref<engine::Image> _arrowImage;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::GameObject> _transfrom;
    engine::Ref<engine::RectTransform> _rectTransform;
};

/// The bars, the arrows, the controls and the end screens of a duel.
class HUD : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(PlayerTank& player, EnemyTank& enemy, services::IEventRewardHandler& eventRewardHandler,
                   shell::SessionProgressService& progress);
    void HidePlayerControll();
    void ShowPlayerControll();
    void OnGameEnd(bool isPlayerWin, bool isBossLevel);
    /// A boss that has been beaten completes the event at once, before its screen opens.
    void OnBossWinCounted();

private:
    engine::Ref<ResourceView> _playerHealthView;
    engine::Ref<ResourceView> _enemyHealthView;
    engine::Ref<ResourceView> _playerFuelView;
    engine::Ref<PointingArrow> _playerPointingArrow;
    engine::Ref<PointingArrow> _enemyPointingArrow;
    engine::Ref<ControlCanvas> _controlCanvas;
    engine::Ref<EndGameUI> _endGameUI;
};

}  // namespace tarvelo::drumfire
