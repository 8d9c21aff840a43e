/*
 * Turns the direction found in the sheep's input into facing, animation and pace on each physics
 * step, once Construct has wired up body, bounds and animator. The first damage bursts the sheep:
 * its parts are thrown and faded by the same DestroyedPart code that props use, then Die stops the
 * body and turns off the behaviour tree and the collider.
 */
#include "modes/drumfire/sheep/sheep_presenter.h"

#include "engine/ai/behaviour_tree.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/track_entry.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
constexpr int MinRandomValue = 1;
constexpr int MaxRandomValue = 4;
constexpr float FadeTime = 1;  // seconds
constexpr float MixDuration = 0.2F;
}  // namespace

void DestroyedPart::Describe(Fields& fields) {
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("boxCollider2D", _boxCollider2D);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Optional("destroyDelay", _destroyDelay);
}

// A non-zero parentVelocity is taken over as it is, and offsetX plays no part; a zero one gives a
// random impulse instead. One draw k scales both axes, so the strength varies but the angle does
// not: k = 3 with offsetX 0.3 gives (0.9, 3).
void DestroyedPart::AddForce(Vec2 parentVelocity, float offsetX) {
    // Detached first, so that hiding the former parent afterwards does not hide the piece.
    Object().SetParent(nullptr);
    Object().SetActive(true);
    _rigidbody2D->SetType(BodyType::Dynamic);
    _boxCollider2D->SetEnabled(true);
    _spriteRenderer->SetEnabled(true);
    const auto k = static_cast<float>(Random().Integer(MinRandomValue, MaxRandomValue));
    if (parentVelocity != Vec2{}) {
        _rigidbody2D->SetVelocity(parentVelocity);
    } else {
        _rigidbody2D->AddImpulse(Vec2{k * offsetX, k});
    }
    const Ref<SpriteRenderer> sprite = _spriteRenderer;
    // With the default delay of 2 seconds and a fade of 1, the piece goes inactive after 3. The
    // captured reference is tested because the object may be gone by then.
    Tweens().Fade(sprite, 0, FadeTime).Delay(_destroyDelay).OnComplete([object = Ref<GameObject>(Object())] {
        if (object) object->SetActive(false);
    });
}

void SheepAnimator::Describe(Fields& fields) {
    fields.Optional("idle", _idle);
    fields.Optional("run", _run);
}

void SheepAnimator::StartAnimation(const std::string& name, bool loop) {
    // The presenter asks for a clip on every physics step; without the IsPlaying test the clip
    // would start over each time.
    if (!_animation || _animation->IsPlaying(name)) return;
    _animationTrack = _animation->Play(name, {.Loop = loop, .Fade = MixDuration});
}

void SheepAnimator::ChangeAnimationSpeed(float time) {
    if (_animationTrack) _animationTrack->SetSpeed(time);
}

void SheepDestroyer::Describe(Fields& fields) {
    fields.Optional("parts", Parts);
    fields.Optional("bloodExplosion", BloodExplosion);
}

void SheepDestroyer::Break(Vec2 from) const {
    if (BloodExplosion) BloodExplosion->Play();
    for (const auto& part : Parts) {
        if (part) part->AddForce(from, SheepDestroyedPart::OffsetX);
    }
}

void SheepView::Flip(Vec2 direction) { Object().SetHalfTurn(direction.X < 0 ? HalfTurn::None : HalfTurn::AboutY); }

void SheepPresenter::Describe(Fields& fields) {
    FractionEntity::Describe(fields);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("collider", _collider);
    fields.Optional("sheepMovement", _sheepMovement);
    fields.Required("movementData", _movementData);
    fields.Required("sheepView", _sheepView);
    fields.Required("behavior", _behavior);
    fields.Optional("animator", _animator);
    fields.Optional("sheepDestroyer", _sheepDestroyer);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Optional("detectionRaius", _detectionRaius);
}

void SheepPresenter::Construct(const RectangleArea& playAreaBounds) {
    _sheepMovement.Construct(*_rigidbody, _movementData, playAreaBounds);
    _animator.Construct(_skeletonAnimation->GetComponentInChildren<Animator>());
    // The tree is enabled last, since its tasks use the movement and the animator set up above.
    _behavior->SetEnabled(true);
    _isConstructed = true;
}

void SheepPresenter::OnFixedUpdate() {
    if (!_isConstructed) return;
    const float x = _sheepInput.Direction().X;
    _sheepView->Flip(_sheepInput.Direction());
    if (x == 0) {
        _animator.PlayIdle();
    } else {
        _animator.PlayMove();
    }
    // A sheep without a wish creeps to the right, as the walk's least pace.
    const float sign = x >= 0 ? 1.0F : -1.0F;
    // The pace runs from SlowestWalk to 1: x = -0.5 gives -(0.2 + 0.8 * 0.5) = -0.6, and x = 3 is
    // capped at 1.
    _sheepMovement.Move(sign * (SlowestWalk + (1 - SlowestWalk) * std::min(std::abs(x), 1.0F)));
    _sheepMovement.Step();
}

// The amount is not read: one hit is enough, and _isAlive keeps a second one from bursting the
// sheep again.
void SheepPresenter::TakeDamage(int /*value*/) {
    if (!_isAlive) return;
    _sheepDestroyer.Break({0, 1});
    _skeletonAnimation->SetActive(false);
    Die();
}

// Called directly, this ends the sheep without throwing its parts.
void SheepPresenter::Die() {
    _isAlive = false;
    _rigidbody->SetType(BodyType::Kinematic);
    _rigidbody->SetVelocity({});
    _collider->SetEnabled(false);
    _behavior->SetEnabled(false);
    _sheepInput.DirectionValue = {};
}

}  // namespace tarvelo::drumfire
