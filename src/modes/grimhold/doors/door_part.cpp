#include "modes/grimhold/doors/door_part.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::grimhold {

using namespace engine;

void DoorPart::Describe(Fields& fields) {
    fields.Optional("repairDuration", _repairDuration);
    fields.Optional("force", _force);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("spriteRenderer", _spriteRenderer);
}

void DoorPart::Construct(Vec2 direction, Nested<shell::DoorPartData> record) {
    _direction = direction;
    _data = std::move(record);
    _origPosition = Object().Position();
    _origRotation = Object().Angle();
    // A saved place of exactly 0 on either axis reads as no saved place.
    if (_data->X != 0 && _data->Y != 0) Object().SetPosition({_data->X, _data->Y});
    _damaged = _data->Damaged;
    if (_damaged) Object().SetAngle(_origRotation + FallenTurn);
    _rigidbody->SetType(_damaged ? BodyType::Dynamic : BodyType::Kinematic);
}

void DoorPart::OnDamaged() {
    _damaged = true;
    const float r = Random().Range(3, 6);
    // Its record keeps where it lies, not how it is turned: a broken plank always flies and lies flat.
    Object().SetAngle(_origRotation + FallenTurn);
    _rigidbody->SetType(BodyType::Dynamic);
    _rigidbody->AddImpulse((_direction + Vec2{0, 1} / r) * _force);
    RestartWriting();
}

void DoorPart::OnRepair() {
    _rigidbody->SetType(BodyType::Kinematic);
    Tweens().Move(Object(), _origPosition, _repairDuration);
    Tweens().Rotate(Object(), _origRotation, _repairDuration);
    _damaged = false;
    RestartWriting();
}

void DoorPart::UpdateView(bool visible) { _spriteRenderer->SetEnabled(visible); }

void DoorPart::RestartWriting() {
    if (_coroutine) StopCoroutine(_coroutine);
    _coroutine = StartCoroutine(WriteRecord());
}

Routine DoorPart::WriteRecord() {
    _data->Damaged = _damaged;
    // A thrown plank is still tumbling when the first place is written: it is written again until it lies still,
    // so that a restart finds it where it came to rest.
    do {
        co_await Seconds(WriteDelay);
        const Vec2 position = Object().Position();
        _data->X = position.X;
        _data->Y = position.Y;
    } while (_rigidbody->Type() == BodyType::Dynamic &&
             _rigidbody->Velocity().SquaredLength() > StillSpeed * StillSpeed);
}

}  // namespace tarvelo::grimhold
