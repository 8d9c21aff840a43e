/*
 * Plays a body's blood effects and places them where a caller or a collision says. The spawning
 * calls go through `TryPlay`, which drops a call too soon after the same effect's last one, and on
 * to `Play`, which makes the copy on first use and starts it. Collisions go straight to `Play`, so
 * the delay does not hold them back.
 */
#include "sandbox/characters/gore/blood_emitter.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"

namespace tarvelo::sandbox {

using namespace engine;

void BloodEmitter::Describe(Fields& fields) {
    fields.Required("bloodDirectional", _bloodDirectional.Original);
    fields.Required("bloodExplosion", _bloodExplosion.Original);
    fields.Required("bloodHeadExplosion", _bloodHeadExplosion.Original);
    fields.Required("bloodStaeam", _bloodStaeam.Original);
    fields.Required("bloodShower", _bloodShower.Original);
    fields.Optional("bloodExplosionDelay", _bloodExplosionDelay);
    fields.Optional("detectCollision", _detectCollision);
    fields.Optional("minHitVelocity", _minHitVelocity);
    fields.Optional("fountainLocalPosition", _fountainLocalPosition);
    fields.Optional("fountainLocalRotation", _fountainLocalRotation);
}

void BloodEmitter::SpawnBloodStream(Vec2 position, Ref<GameObject> parent, bool vertical) {
    const Ref<GameObject> stream = TryPlay(_bloodStaeam);
    if (!stream) return;
    stream->SetParent(vertical ? parent : Ref(&Object()), Keep::LocalPose);
    // The parent has to be set first, as the wound is measured in its frame. Only the height is
    // kept: a wound at (0.3, 1) puts the stream at (0, 1), with a half turn because x is above
    // zero.
    const Vec2 wound = stream->Parent()->ToLocal(position);
    stream->SetHalfTurn(!vertical && wound.X > 0 ? HalfTurn::AboutY : HalfTurn::None);
    stream->SetLocalAngle(vertical ? -90 : 0);
    stream->SetLocalPosition({0, wound.Y});
}

void BloodEmitter::SpawnBloodExplosion(Vec2 position) {
    if (const Ref<GameObject> burst = TryPlay(_bloodExplosion)) burst->SetPosition(position);
}

void BloodEmitter::SpawnBloodHeadExplosion() { TryPlay(_bloodHeadExplosion); }

void BloodEmitter::SpawnFountain() {
    const Ref<GameObject> fountain = TryPlay(_bloodShower);
    if (!fountain) return;
    fountain->SetLocalPosition(_fountainLocalPosition);
    fountain->SetLocalAngle(_fountainLocalRotation);
}

void BloodEmitter::OnCollisionEnter(const Collision& collision) {
    // At the default limit of 250, a hit at (12, 10) gives 244 and is ignored, while (12, 12)
    // gives 288 and bleeds.
    if (!_detectCollision || collision.RelativeVelocity.SquaredLength() <= _minHitVelocity) return;
    GameObject& spray = Play(_bloodDirectional);
    const float backwards = spray.Scale().X < 0 ? 180 : 0;
    spray.SetWorldPose(collision.Point(), collision.RelativeVelocity.Angle() + backwards);
}

Ref<GameObject> BloodEmitter::TryPlay(Effect& effect) {
    const double now = Time().Now(TimeBase::Game);
    // Each effect keeps its own time, so an explosion does not hold up a fountain.
    if (now < effect.LastTime + _bloodExplosionDelay) return nullptr;
    effect.LastTime = now;
    return Play(effect);
}

GameObject& BloodEmitter::Play(Effect& effect) {
    if (!effect.Copy) effect.Copy = Instantiate(effect.Original, Object());
    effect.Copy->Play();
    return effect.Copy->Object();
}

}  // namespace tarvelo::sandbox
