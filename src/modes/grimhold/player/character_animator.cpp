/*
 * Turns requests for motions into named clips on the base track, with aim and landing laid on a
 * second track. The guarded methods compare the wanted motion with _currentState and return when
 * it already stands, so a caller may repeat them every step without restarting a looping clip. The
 * variation and enemy type given to Construct choose between clip names, and until then the
 * defaults of both apply.
 */
#include "modes/grimhold/player/character_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// The climb's name begins with a Cyrillic "с", as the rigs have it.
const std::string Climbing = "\u0441limbing";

}  // namespace

void CharacterAnimator::Describe(Fields& fields) {
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Optional("Idle", Idle);
    fields.Optional("Death", Death);
    fields.Optional("Aim", Aim);
    fields.Optional("Attack", Attack);
    fields.Optional("LowerAttack", LowerAttack);
}

void CharacterAnimator::Construct(CharacterVariation variation, EnemyType type) {
    _enemyVariation = variation;
    _enemyType = type;
}

// Leaves _currentState alone, so a caller that wants its motion guarded must record the state
// itself after this.
void CharacterAnimator::Play(const std::string& name, bool loop, float mix, int track) {
    _skeletonAnimation->Play(name, {.Track = track, .Loop = loop, .Fade = mix});
}

// Starts the clip once without a fade and asks for its fade-out straight away, so nobody has to
// end the overlay later. The clip on the base track is not replaced.
void CharacterAnimator::PlayOverlay(const std::string& name) {
    Play(name, false, 0, AimTrackIndex);
    _skeletonAnimation->FadeOut(AimTrackIndex, MixDuration, Delay);
}

void CharacterAnimator::SetTimeScale(float value) { _skeletonAnimation->SetSpeed(value); }

void CharacterAnimator::TryPlayWalk(bool faceRight, Vec2 direction) {
    // Moving against the facing counts as going back: facing right with X = -0.4, or facing left
    // with X = 0.4. With X = 0 neither half holds, and the forward clip is taken.
    const bool back = (faceRight && direction.X < 0) || (!faceRight && direction.X > 0);
    const AnimationStates state = back ? AnimationStates::WalkBack : AnimationStates::Walk;
    if (_currentState == state) return;
    Play(back ? "goes_back" : "going forward", true, 0);
    _currentState = state;
}

void CharacterAnimator::TryPlayRun(bool faceRight, Vec2 direction) {
    const bool back = (faceRight && direction.X < 0) || (!faceRight && direction.X > 0);
    const AnimationStates state = back ? AnimationStates::RunBack : AnimationStates::Run;
    if (_currentState == state) return;
    Play(back ? "running_back" : "running_forward", true, 0);
    _currentState = state;
}

void CharacterAnimator::TryPlayIdle() {
    if (_currentState == AnimationStates::Idle) return;
    // The spider has a fixed idle clip; the other variations use the name that content may set in
    // Idle.
    Play(_enemyVariation == CharacterVariation::PlonkoEventSpider ? "spider_idle" : Idle, true, 0.2F);
    _currentState = AnimationStates::Idle;
}

// The recorded Death state does more than guard the clip: CharacterMovement::FixedTick stops
// sensing and moving while it stands.
void CharacterAnimator::TryPlayDeath() {
    if (_currentState == AnimationStates::Death) return;
    switch (_enemyVariation) {
        case CharacterVariation::Default:
            Play("death", false, 0.2F);
            break;
        case CharacterVariation::PlonkoEventSpider:
            Play("spider_dead", false, 0.2F);
            break;
        default:
            Play("default_death", false, 0.2F);
            break;
    }
    _currentState = AnimationStates::Death;
}

// Takes the configurable Death name instead of choosing by variation. It shares its state with
// TryPlayDeath, so whichever of the two runs first keeps the other from playing.
void CharacterAnimator::TryPlayBossDeath() {
    if (_currentState == AnimationStates::Death) return;
    Play(Death, false, 0.2F);
    _currentState = AnimationStates::Death;
}

// While Climb stands, TryPlayAim and PlayMeleeAttack do nothing, and CharacterMovement does not
// fall back to idle when the stick is released.
void CharacterAnimator::TryPlayClimb() {
    if (_currentState == AnimationStates::Climb) return;
    switch (_enemyVariation) {
        case CharacterVariation::Default:
            Play(Climbing, true, 0);
            break;
        case CharacterVariation::PlonkoEventSpider:
            Play("spider_jump", true, 0);
            break;
        default:
            Play("default_jump", true, 0);
            break;
    }
    _currentState = AnimationStates::Climb;
}

void CharacterAnimator::PlayMeleeAttack() {
    // A climb is not broken off for a blow, and an attack that already loops is not restarted.
    if (_currentState == AnimationStates::Climb || _currentState == AnimationStates::Attack) return;
    switch (_enemyVariation) {
        case CharacterVariation::Default:
            Play("attack", true, 0.2F);
            break;
        case CharacterVariation::PlonkoEventSpider:
            Play("spider_attack", true, 0.2F);
            break;
        default:
            Play("default_attack", true, 0.2F);
            break;
    }
    _currentState = AnimationStates::Attack;
}

// Records Run whatever the clip is called, so CurrentState reports Run for a moving enemy, and
// TryPlayRun shares this guard.
void CharacterAnimator::PlayGoes() {
    if (_currentState == AnimationStates::Run) return;
    switch (_enemyVariation) {
        case CharacterVariation::Default:
            // This type keeps its idle clip while it goes.
            Play(_enemyType == EnemyType::ToiletBoss ? "idle" : "goes", true, 0.2F);
            break;
        case CharacterVariation::PlonkoEventSpider:
            Play("spider_moving", true, 0.2F);
            break;
        default:
            Play("default_idle", true, 0.2F);
            break;
    }
    _currentState = AnimationStates::Run;
}

// Being on the rope is recorded as Fall, since the states have no value of their own for it.
void CharacterAnimator::PlayOnRope() {
    if (_currentState == AnimationStates::Fall) return;
    switch (_enemyVariation) {
        case CharacterVariation::Default:
            Play("on_a_rope", true, 0.2F);
            break;
        case CharacterVariation::PlonkoEventSpider:
            Play("spider_string", true, 0.2F);
            break;
        // Only here does this variation have a clip of its own; in the other switches it takes the
        // default branch.
        case CharacterVariation::PlonkoEventFlyable:
            Play("fly1_idle_moving", true, 0.2F);
            break;
        default:
            Play("default_idle", true, 0.2F);
            break;
    }
    _currentState = AnimationStates::Fall;
}

void CharacterAnimator::PlayBossPrepareAttack(bool isFirstFloor) {
    if (_currentState == AnimationStates::PrepareAttack) return;
    Play(isFirstFloor ? "preparation_for_attack_dwn" : "preparation_for_attack", false, 0.2F);
    // A state apart from Attack, so the PlayBossAttack that follows passes its own guard, and a
    // later preparation passes this one.
    _currentState = AnimationStates::PrepareAttack;
}

void CharacterAnimator::PlayBossAttack(bool isFirstFloor) {
    if (_currentState == AnimationStates::Attack) return;
    // This type has one attack clip for both floors; for the others isFirstFloor picks between the
    // two configurable names.
    if (_enemyType == EnemyType::Boss) {
        Play("attack_fire_ball", true, 0.2F);
    } else {
        Play(isFirstFloor ? LowerAttack : Attack, true, 0.2F);
    }
    _currentState = AnimationStates::Attack;
}

// The overlay leaves _currentState as it is, so walking or idling goes on beneath the aim.
void CharacterAnimator::TryPlayAim() {
    if (_currentState == AnimationStates::Climb) return;
    PlayOverlay(Aim);
}

void CharacterAnimator::StopAim() { _skeletonAnimation->FadeOut(AimTrackIndex, MixDuration, Delay); }

// Has no guard, so each call starts the overlay again. Recording Fall makes the next walk, run or
// idle count as a change, which starts its clip on the base track.
void CharacterAnimator::PLayLanding() {
    PlayOverlay("landing");
    _currentState = AnimationStates::Fall;
}

}  // namespace tarvelo::grimhold
