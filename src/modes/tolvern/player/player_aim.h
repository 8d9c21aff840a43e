/*
 * Holds the touch-driven side of the figure, with separate handlers for the start, the moves and
 * the end of a touch. The ready flag, the press count and the crosshair object are the state kept
 * between those calls. The animator, attacker, input and menu are borrowed through plain pointers
 * that start as null, so Construct has to come before input.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "modes/tolvern/player/player_interfaces.h"

namespace tarvelo::engine {
class Animator;
class Camera;
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class IInputRoot;
}

namespace tarvelo::tolvern {

class IConsumeItemsMenu;
class ITolvernGameState;
class PlayerAnimator;

/// A finger on the field: the crosshair follows it, and a moment after the press the gun fires.
class PlayerAim : public engine::Tracked, public IPlayerAim {
public:
    void Describe(engine::Fields& fields);
    // PlayerPresenter calls this before it constructs the stats, so healthValue still reports zero
    // health here. Keep the reference and ask it later.
    void Construct(PlayerAnimator& animator, IPlayerAttacker& attacker, engine::Ref<engine::Camera> camera,
                   const IHealthValue& healthValue, shell::IInputRoot& input, IConsumeItemsMenu& consumeItemsMenu,
                   ITolvernGameState& gameState);

    bool IsReady() const { return _isReady; }
    engine::Ref<engine::GameObject> Crosshair() const { return _bone; }

private:
    void OnAimStarted(engine::Vec2 position);
    void OnAimMoved(engine::Vec2 delta);
    void OnAimEnd(engine::Vec2 position);
    void PointAt(engine::Vec2 screenPoint) const;
    void FireWhenHeld();

    std::string _croshair = "Crosshair";
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::GameObject> _aimPoint;
    engine::Vec2 _offset;
    float _delayBeforeShoot = 0.2F;  // seconds of real time
    engine::Ref<engine::GameObject> _bone;
    engine::Ref<engine::Camera> _camera;
    PlayerAnimator* _animator = nullptr;
    IPlayerAttacker* _attacker = nullptr;
    shell::IInputRoot* _input = nullptr;
    const IHealthValue* _healthValue = nullptr;
    IConsumeItemsMenu* _consumeItemsMenu = nullptr;
    ITolvernGameState* _tolvernGameState = nullptr;
    bool _isReady = false;
    // With the default delay of 0.2, a press 0.1 after another falls inside the first one's wait,
    // and the count keeps the two apart.
    int _pressCount = 0;  // tells a press from the one before it
};

}  // namespace tarvelo::tolvern
