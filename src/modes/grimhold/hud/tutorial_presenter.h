#pragma once

#include "engine/core/math.h"
#include "shell/progress/grimhold_data.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/event_reward_roles.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class IDoorEntities;
class IShopEntities;
class ITutorInfo;
class WUIPresenter;

enum class ArrowSide { Left, Right };

/// The first visit's lessons, each saved once learnt: a hint that any touch takes away, the finger on the fight
/// button, the arrow over the first broken door, then the ways to the firearms' zone and to the next floor's zone.
/// Each step waits on the game as it is played, so nothing is ever barred for long. The events teach the finger only.
class TutorialPresenter : public shell::CoroutineHost<>, public shell::IHintDisabler {
public:
    static constexpr float FadeDuration = 0.3F;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::GameObject> playerPosition,
                   IDoorEntities& doorEntities, IShopEntities& shopEntities, ITutorInfo& gameState,
                   WUIPresenter& wuiPresenter, bool isEvent);

    void DisableHint() override;
    void OnCliked() { _hasCliked = true; }
    void EnableFinger(engine::GameObject& target);
    void EnableHUDArrow(ArrowSide side);
    void EnableWUIArrow(engine::GameObject& target, engine::Vec2 offset);

private:
    engine::Routine StartHint();
    engine::Routine FullTutorial();
    engine::Routine FirstStep();
    engine::Routine SecondStep();
    engine::Routine ThirdStep();
    engine::Routine FourthStep();
    float SquaredDistanceTo(const engine::GameObject& target) const;
    void SetFightButtonShown(bool shown);

    engine::Ref<engine::CanvasGroup> _hudArrow;
    engine::Ref<engine::CanvasGroup> _tutorHint;
    engine::Ref<engine::CanvasGroup> _finger;
    engine::Ref<engine::Button> _fightButton;
    bool _isEvent = false;
    bool _hasCliked = false;
    shell::GrimholdZData* _data = nullptr;
    engine::Ref<engine::Tween> _tweenFinger;
    engine::Ref<engine::Tween> _tweenHudArrow;
    engine::Ref<engine::Tween> _tweenWUIArrow;
    engine::Ref<engine::CanvasGroup> _wuiArrow;
    engine::Ref<engine::GameObject> _playerPosition;
    shell::TutorProgressData* _tutorData = nullptr;
    ITutorInfo* _gameState = nullptr;
    IDoorEntities* _doorEntities = nullptr;
    IShopEntities* _shopEntities = nullptr;
    engine::Ref<engine::Coroutine> _startHint;
};

}  // namespace tarvelo::grimhold
