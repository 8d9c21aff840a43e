/*
 * Switches a tank's picture between its two facings and, on the tank's death, sets its parts loose
 * as bodies of their own.
 */
#include "modes/drumfire/tanks/tank_view.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::drumfire {

using namespace engine;

void TankPart::Describe(Fields& fields) {
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("collider2D", _collider2D);
}

void TankPart::OnExplosion() {
    Object().SetParent(nullptr);
    Object().SetAngle(0);
    Object().SetActive(true);
    // The type is set before the impulse, since a body that is not dynamic would not respond to
    // it.
    _rigidbody2D->SetType(BodyType::Dynamic);
    _rigidbody2D->AddImpulse(Throw);
    _collider2D->SetEnabled(true);
}

void TankView::Describe(Fields& fields) { fields.Optional("tankParts", _tankParts); }

// The art faces left, so an X of -1 needs no turn, while 0 or more turns it to the right.
void TankView::Flip(Vec2 direction) { Object().SetHalfTurn(direction.X < 0 ? HalfTurn::None : HalfTurn::AboutY); }

void TankView::Explode() {
    for (const auto& part : _tankParts) {
        if (part) part->OnExplosion();
    }
}

}  // namespace tarvelo::drumfire
