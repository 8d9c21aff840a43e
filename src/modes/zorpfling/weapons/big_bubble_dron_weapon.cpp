/*
 * Replaces the drone with a bubble that swells and shrinks. A tap blows it at once, while a first
 * touch only starts a timer that ends in the same OnClicked. RotateBoneBuble works apart from
 * this, turning its own object away from a centre each frame.
 */
#include "modes/zorpfling/weapons/big_bubble_dron_weapon.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"

namespace tarvelo::zorpfling {

using namespace engine;

void BigBubbleDronWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Required("collider", _collider);
    fields.Required("bubble", _bubble);
    fields.Required("bubblesParts", _bubblesParts);
    fields.Required("bubblesColliders", _bubblesColliders);
    fields.Optional("sizeBubble", _sizeBubble);
    fields.Optional("rizeUpAutoDelay", _rizeUpAutoDelay);
    fields.Optional("rizeUpDuration", _rizeUpDuration);
    fields.Optional("rizeDownDuration", _rizeDownDuration);
}

void BigBubbleDronWeapon::Construct(IZorpRagdollMovement& movement, std::function<void()> onDone) {
    DronWeapon::Construct(movement, std::move(onDone));
    _setupOwnCollidersIgnor.SetIgnoreOwnCollisions(_bubblesColliders, true);
    _bubble->SetActive(false);
}

void BigBubbleDronWeapon::OnCollisionEnter(const Collision& /*collision*/) {
    // Only the first touch starts the timer; later ones neither restart it nor add another.
    if (_hasActivated || _hasCollided) return;
    _hasCollided = true;
    Tweens().DelayedCall(_rizeUpAutoDelay, [this] {
        // Checked again because a tap may have come during the delay, and the bubble would
        // otherwise blow twice.
        if (!_hasActivated) OnClicked();
    });
}

void BigBubbleDronWeapon::OnClicked() {
    OnDone();
    _hasActivated = true;
    PlayCameraShake();
    Movement->Stop();
    Model->SetActive(false);
    _collider->SetEnabled(false);
    // Detached so that the bubble no longer follows the drone or depends on its object being
    // active.
    _bubble->SetParent(nullptr);
    _bubble->SetActive(true);
    for (const auto& piece : _bubblesParts) {
        // Each piece's own scale is read before its tween changes it, so pieces of different sizes
        // return to their own. With the defaults this takes 0.3 s up to 2 and 4 s back, 4.3 s in
        // all.
        const Vec2 rest = piece->LocalScale();
        Tweens()
            .Sequence()
            .Then(Tweens().Scale(piece, _sizeBubble, _rizeUpDuration).Eased(Ease::Linear))
            .Then(Tweens().Scale(piece, rest, _rizeDownDuration).Eased(Ease::Linear));
    }
}

void RotateBoneBuble::Describe(Fields& fields) { fields.Required("centr", _centr); }

void RotateBoneBuble::OnLateUpdate() {
    const Vec2 outwards = Object().Position() - _centr->Position();
    // A bone exactly on the centre has no outward direction, so it keeps its last angle.
    if (outwards.SquaredLength() <= 0) return;
    // The bone's picture points left, at -x.
    Object().SetAngle(outwards.Angle() - 180);
}

}  // namespace tarvelo::zorpfling
