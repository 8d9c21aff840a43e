/*
 * Moves the runner along the spline with a loop that runs as a coroutine on the host given to
 * Construct. Each frame it places him, adds the distance for that frame, then looks at the level
 * state to see whether to end. The parasite scene does not leave that loop; it sets the speed to
 * 0, waits for the clip to restore it, then turns him and plays the jump.
 */
#include "modes/velkin/player/player_movement.h"

#include "engine/animation/spline_path.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/velkin/levels/level_state.h"
#include "modes/velkin/player/character_animator.h"
#include "modes/velkin/player/flipper.h"
#include "modes/velkin/player/foot_steps_particle_handler.h"
#include "modes/velkin/player/parasite.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::velkin {

using namespace engine;

void PlayerMovement::Describe(Fields& fields) {
    fields.Optional("movementSpeed", _movementSpeed);
    fields.Optional("loopMovement", _loopMovement);
    fields.Optional("flipDirection", _flipDirection);
    fields.Optional("parasite", _parasite);
}

void PlayerMovement::Construct(Ref<GameObject> transform, shell::ICoroutine& coroutine, Ref<SplinePath> spline,
                               CharacterAnimator& characterAnimator, Ref<ICurrentState> currentState, IFlipper& flipper,
                               Ref<FootStepsParticleHandler> footstepsParticleHandler) {
    _transform = transform;
    _coroutine = &coroutine;
    _spline = spline;
    _characterAnimator = &characterAnimator;
    _currentState = currentState;
    _flipper = &flipper;
    _footstepsParticleHandler = footstepsParticleHandler;
    // Remembered from the template, so the parasite scene returns to this speed whatever
    // ChangeSpeed set before.
    _defaultSpeed = _movementSpeed;
}

void PlayerMovement::Move() {
    // Set before the routine starts, as its loop checks this flag first.
    _canMove = true;
    _characterAnimator->PlayRun();
    _coroutine->StartCoroutine(MoveRoutine());
    _footstepsParticleHandler->PlayAvaliableParticle();
}

Routine PlayerMovement::MoveRoutine() {
    // A new Move starts over from the beginning of the path.
    _distance = 0;
    while (_canMove) {
        _transform->SetPosition(_spline->PointAtDistance(_distance, _loopMovement));
        // At speed 6, a frame of 0.02 s adds 0.12 to the distance.
        _distance += _movementSpeed * Time().Delta();
        co_await EndOfFrame();

        const LevelState state = _currentState->CurrentState();
        // Losing leaves the clip as it is, so a death clip is not replaced by idle.
        if (state == LevelState::Loose) {
            _canMove = false;
        } else if (state == LevelState::Win) {
            _canMove = false;
            _characterAnimator->PlayIdle();
        }
    }
}

void PlayerMovement::OnGetParasite(std::function<void()> onParasiteGet) {
    _movementSpeed = 0;
    _coroutine->StartCoroutine(OnGetParasiteRoutine(std::move(onParasiteGet)));
}

Routine PlayerMovement::OnGetParasiteRoutine(std::function<void()> onParasiteGet) {
    _characterAnimator->PlayGetParasite([this] { _movementSpeed = _defaultSpeed; });
    // Uses the look direction from before the flip below; the parasite is thrown the opposite way.
    if (_parasite) _parasite->StartRoutine(_flipper->LookDirection());
    // Any speed above 0 ends the wait, so a ChangeSpeed call during the clip would end it early.
    co_await Until([this] { return _movementSpeed > 0; });
    _flipper->Flip(_flipDirection);
    _characterAnimator->PlayJump();
    if (onParasiteGet) onParasiteGet();
}

}  // namespace tarvelo::velkin
