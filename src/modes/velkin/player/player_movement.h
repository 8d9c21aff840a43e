/*
 * Offers the runner's movement as a few commands, with an implementation that carries them out
 * through coroutines. Move begins the run, Stop or the end of the level finishes it, and
 * ChangeSpeed alters the pace without restarting. Construct has to come first, as it supplies the
 * path, the host and the parts told to animate, turn and raise dust.
 */
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
class SplinePath;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::velkin {

class CharacterAnimator;
class FootStepsParticleHandler;
class ICurrentState;
class IFlipper;
class Parasite;

class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;
    virtual void OnGetParasite(std::function<void()> onParasiteGet) = 0;
    virtual void ChangeSpeed(float speed) = 0;
    virtual void Move() = 0;
    virtual void Stop() = 0;
};

/// Runs the character along the level's path, by distance and on game time.
class PlayerMovement : public IPlayerMovement, public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::GameObject> transform, shell::ICoroutine& coroutine,
                   engine::Ref<engine::SplinePath> spline, CharacterAnimator& characterAnimator,
                   engine::Ref<ICurrentState> currentState, IFlipper& flipper,
                   engine::Ref<FootStepsParticleHandler> footstepsParticleHandler);

    void OnGetParasite(std::function<void()> onParasiteGet) override;
    void ChangeSpeed(float speed) override { _movementSpeed = speed; }
    void Move() override;
    // Takes effect when the loop next checks the flag; changing the clip is left to the caller.
    void Stop() override { _canMove = false; }

    float Speed() const { return _movementSpeed; }
    float Distance() const { return _distance; }
    bool CanMove() const { return _canMove; }

private:
    engine::Routine MoveRoutine();
    engine::Routine OnGetParasiteRoutine(std::function<void()> onParasiteGet);

    float _movementSpeed = 6;
    bool _loopMovement = false;
    engine::Vec2 _flipDirection{1, 0};
    // May be empty; the scene then plays without the creature.
    engine::Ref<Parasite> _parasite;

    // Taken from _movementSpeed in Construct, and 0 until then.
    float _defaultSpeed = 0;
    bool _canMove = false;
    // Grows with speed and frame time while the loop runs, and keeps its last value after a stop.
    float _distance = 0;
    engine::Ref<engine::GameObject> _transform;
    shell::ICoroutine* _coroutine = nullptr;
    engine::Ref<ICurrentState> _currentState;
    CharacterAnimator* _characterAnimator = nullptr;
    IFlipper* _flipper = nullptr;
    engine::Ref<FootStepsParticleHandler> _footstepsParticleHandler;
    engine::Ref<engine::SplinePath> _spline;
};

}  // namespace tarvelo::velkin
