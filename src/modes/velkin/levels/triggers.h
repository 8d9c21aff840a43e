/*
 * Declares the areas on the path and the handler that puts the parkour ones in sequence. The base
 * trigger holds the collider and type; the parkour and finish triggers add their own Construct and
 * react in OnTriggerEnter. A parkour trigger knows only its own index and announces it through
 * Entered, leaving the order to TriggersHandler.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::velkin {

class IBulletClipFiller;
class ICurrentState;
class IParticleStarter;
class IPlayerCameraHandler;
class IStateChanger;

enum class TriggerType { Start, End, Finish, Shoot, Parasite };

/// An area on the path that the runner sets off.
class InteractionTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct() const;

    engine::Ref<engine::Collider> Collider() const { return _collider; }
    velkin::TriggerType TriggerType() const { return _triggerType; }

protected:
    engine::Ref<engine::Collider> _collider;
    velkin::TriggerType _triggerType = TriggerType::Start;
};

/// Starts or ends a shooting sequence on the path: slow motion, a move and the gun; or the reload and the run.
class ParcourTrigger : public InteractionTrigger {
public:
    static constexpr float DefaultTimeScale = 1;

    // Carries the trigger's index and is raised after the trigger has disabled itself.
    engine::Event<int> Entered;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<IStateChanger> stateChanger, engine::Ref<ICurrentState> currentState,
                   IBulletClipFiller& bulletClipFiller, IParticleStarter& particleStarter, int index);

    void Enable() const;
    void Disable() const;
    void ChangeGameTimeScale(float timeScale);
    int Index() const { return _index; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void ActivateBehaviour(class PlayerCharacterPresenter& player);
    engine::Routine ChangeAnimationTimeScale(float delay, class PlayerCharacterPresenter* player);

    bool _loop = false;
    std::string _animationName;
    float _animationTimeScale = 1;
    float _animationChangeScaleDelay = 1;
    // Passed to the player's movement by Start and Parasite triggers; left unset, it asks for a
    // speed of 0.
    float _movementSpeed = 0;
    bool _needFlip = false;
    engine::Vec2 _direction;
    // Game clock scale while the sequence runs, 0.5 being half speed; an End trigger ignores it
    // and sets DefaultTimeScale.
    float _timeScale = 0.5F;
    // Counts only for the Start type.
    bool _needShootState = true;
    bool _needDustParticle = false;
    bool _needReload = false;

    engine::Ref<IStateChanger> _stateChanger;
    engine::Ref<ICurrentState> _currentState;
    // Borrowed from the spawned player through plain pointers, this and the next: both objects
    // must stay alive as long as the trigger can fire.
    IBulletClipFiller* _bulletClipFiller = nullptr;
    IParticleStarter* _particleStarter = nullptr;
    float _currentGameTimeScale = 1;
    int _index = 0;
};

/// Wins the level a moment after the runner crosses it.
class FinishTrigger : public InteractionTrigger {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<IPlayerCameraHandler> cameraHandler, engine::Ref<IStateChanger> stateChanger);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    float _finishDelay = 1;
    engine::Ref<IPlayerCameraHandler> _cameraHandler;
    engine::Ref<IStateChanger> _stateChanger;
    // Set on the first valid crossing and never cleared, so the win is reported once in the life
    // of the trigger.
    bool _isReached = false;
};

/// Lets the level's parkour triggers act in their order, each once.
class TriggersHandler : public engine::Tracked {
public:
    explicit TriggersHandler(std::vector<engine::Ref<ParcourTrigger>> parcourTriggers);

private:
    void OnEntered(int index);

    // A trigger's place in this list must equal the index given to its Construct.
    std::vector<engine::Ref<ParcourTrigger>> _parcourTriggers;
};

}  // namespace tarvelo::velkin
