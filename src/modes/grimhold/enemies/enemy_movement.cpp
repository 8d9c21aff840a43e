/*
 * Steers an enemy along its navigation agent's plan and picks the speed and animation that suit
 * what it stands on. Move probes for ground and ladder around the body, hands the destination to
 * the agent, then chooses between idle, climb and walk. A rope takes over from all this:
 * OnRopeEnter turns the agent off, OnRopeMoving places the body, and Move returns at once until
 * OnRopeExit gives control back. Construct must run first, because it supplies the animator,
 * flipper and stats the other methods use.
 */
#include "modes/grimhold/enemies/enemy_movement.h"

#include "engine/ai/navigation.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/aim/character_flipper.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/player/character_animator.h"
#include "modes/grimhold/player/stats.h"
#include "modes/grimhold/player/stats_config.h"

namespace tarvelo::grimhold {

using namespace engine;

void EnemyMovement::Describe(Fields& fields) {
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("ladder", _ladder);
    fields.Required("ground", _ground);
    fields.Optional("groundCheckradius", _groundCheckradius);
    fields.Optional("ladderCheckRadius", _ladderCheckRadius);
    fields.Optional("speedOffset", speedOffset);
    fields.Optional("climbFreezeTime", _climbFreezeTime);
}

void EnemyMovement::Construct(Component& coroutine, IEnemyAnimator& animator, ICharacterFlipper& flipper,
                              IStatsValue& stats, const StatsConfig& config, ModelPositionHandler* modelPositionHandler,
                              EnemyType type, CharacterVariation variation) {
    _coroutine = coroutine;
    _animator = &animator;
    _flipper = &flipper;
    _stats = &stats;
    _modelPositionHandler = modelPositionHandler;
    _type = type;
    _characterVariation = variation;
    // Drawn once per enemy: with a spread of 0.2 and a configured speed of 2, it walks at 1.8 to
    // 2.2. Climbing speed gets no spread.
    const float offset = Random().Range(-speedOffset, speedOffset);
    _animationSpeed = animator.SkeletonAnimation().Speed();
    _navMeshAgent->SetMaxSpeed(config.MoveSpeed);
    _moveSpeed = config.MoveSpeed + offset;
    _climbSpeed = config.ClimbSpeed;
    _canCorrectOnRope = variation == CharacterVariation::PlonkoEventSpider || type == EnemyType::FatGuy ||
                        type == EnemyType::EliteFatGuy;
}

void EnemyMovement::Move(Vec2 destination) {
    if (_onRope) return;
    const Vec2 position = _rigidbody->Object().Position();
    _grounded = !Physics().OverlapCircle(position, _groundCheckradius, _ground).empty();
    _onLadder = !Physics().OverlapCircle(position, _ladderCheckRadius, _ladder).empty();
    _navMeshAgent->SetDestination(destination);
    const Vec2 direction = _navMeshAgent->Plan();
    // A plan of nearly no length means there is nowhere to go. SetBossMovement relies on this when
    // it passes the boss's own position to hold it still.
    if (direction.SquaredLength() < 1e-10F) {
        _animator->TryPlayIdle();
        _animator->SetTimeScale(_animationSpeed);
        return;
    }
    // Being in reach of a ladder is not enough: at its foot, where the ground probe also hits, the
    // enemy still walks.
    if (_onLadder && !_grounded) {
        _navMeshAgent->SetMaxSpeed(_climbSpeed);
        if (_characterVariation != CharacterVariation::Default) {
            _navMeshAgent->SetMaxSpeed(0);
            // The values go in as coroutine parameters, not captures, because the closure is a
            // temporary that is gone before the wait ends. The agent may be gone by then too,
            // hence the check.
            _coroutine->StartCoroutine([](Ref<NavAgent> agent, float wait, float speed) -> Routine {
                co_await RealSeconds(wait);
                if (agent) agent->SetMaxSpeed(speed);
            }(_navMeshAgent, _climbFreezeTime, _climbSpeed));
        }
        _animator->SetTimeScale(_animationSpeed * 0.5F);
        _animator->TryPlayClimb();
        return;
    }
    _animator->PlayGoes();
    _navMeshAgent->SetMaxSpeed(_moveSpeed);
    Facing(direction.X);
    _animator->SetTimeScale(_animationSpeed);
}

void EnemyMovement::Facing(float x) {
    if (_hasFlipped) {
        _coroutine->StartCoroutine([](EnemyMovement& movement) -> Routine {
            co_await Seconds(FlipDelay);
            movement._hasFlipped = false;
        }(*this));
        return;
    }
    _flipper->Flip(x, _rigidbody->Object(), {});
    _hasFlipped = true;
}

Vec2 EnemyMovement::GetPosition() const { return _rigidbody->Object().Position(); }

void EnemyMovement::OnRopeEnter() {
    _onRope = true;
    _navMeshAgent->SetEnabled(false);
    _animator->PlayOnRope();
    // Spiders and the fat kinds hang under the rope.
    if (_canCorrectOnRope && _modelPositionHandler) {
        _coroutine->Tweens().LocalMoveY(_modelPositionHandler->Object(), _modelPositionHandler->OnRopePositionY(), 1);
    }
}

void EnemyMovement::OnRopeMoving(Vec2 position) {
    // A dead body is left to physics, since EnemyLifeState::OnDead has given it gravity; the rope
    // must not carry it on.
    if (_stats->IsAlive()) _rigidbody->Object().SetPosition(position);
}

void EnemyMovement::OnRopeExit() {
    // For a dead enemy the rest would turn the agent back on, which OnDead switched off, and ask
    // for idle during its death animation.
    if (!_stats->IsAlive()) return;
    _onRope = false;
    _navMeshAgent->SetEnabled(true);
    _animator->TryPlayIdle();
    if (_canCorrectOnRope && _modelPositionHandler)
        _coroutine->Tweens().LocalMoveY(_modelPositionHandler->Object(), 0, 0);
}

void EnemyMovement::SetThrowPower(float value) {
    if (value <= 0 || _onRope || IsOnLadder()) return;
    GameObject& body = _rigidbody->Object();
    // The push goes backwards: at X 4, facing right, a value of 0.5 slides the body to 3.5.
    const float to = body.Position().X + (_flipper->FaceRight() ? -value : value);
    _coroutine->Tweens().MoveX(body, to, 0.3F);
}

}  // namespace tarvelo::grimhold
