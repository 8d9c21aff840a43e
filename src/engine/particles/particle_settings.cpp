/*
 * Ties the particle settings to the keys that a Fields knows them by, each of them optional.
 * ParticleSystem hands its own Fields on to ParticleSettings, so these keys lie side by side with
 * playOnEnable and destroyWhenStopped and must not clash with them.
 */
#include "engine/particles/particle_settings.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

void ParticleCollision::Describe(Fields& fields) {
    fields.Optional("layers", Layers);
    fields.Optional("bounce", Bounce);
    fields.Optional("friction", Friction);
    fields.Optional("kills", Kills);
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Optional("delay", Delay);
    fields.Optional("duration", Duration);
    // Key and member differ here, as they do for ignoreTurn and local, so a renamed member does
    // not call for a new key.
    fields.Optional("loop", Loops);
    fields.Optional("burst", Burst);
    fields.Optional("rate", Rate);
    fields.Optional("ratePerUnit", RatePerUnit);
    fields.Optional("maxParticles", MaxParticles);

    fields.Optional("radius", Radius);
    fields.Optional("box", Box);
    fields.Optional("direction", Direction);
    fields.Optional("spread", Spread);
    fields.Optional("ignoreTurn", IgnoresTurn);
    fields.Optional("local", IsLocal);

    fields.Optional("lifetime", Lifetime);
    fields.Optional("speed", Speed);
    fields.Optional("gravity", Gravity);
    fields.Optional("drag", Drag);
    // A group under one key: its fields come from ParticleCollision::Describe, not from this list.
    fields.Optional("collision", Collision);

    fields.Optional("sprites", Sprites);
    fields.Optional("colors", Colors);
    fields.Optional("size", Size);
    fields.Optional("angle", Angle);
    fields.Optional("spin", Spin);
    fields.Optional("flutter", Flutter);
    fields.Optional("stretch", Stretch);
    fields.Optional("facing", Facing);
    fields.Optional("sizeOverLife", SizeOverLife);
    fields.Optional("alphaOverLife", AlphaOverLife);
    fields.Optional("colorOverLife", ColorOverLife);
}

}  // namespace tarvelo::engine
