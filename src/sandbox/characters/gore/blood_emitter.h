#pragma once

#include "engine/content/template.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::sandbox {

/// The blood of one body. Each effect is made when it is first needed, since most bodies never bleed, and is not
/// played again until a short delay has passed.
class BloodEmitter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Spurts from this body towards the side that `position` is on, or else straight up from `parent`.
    void SpawnBloodStream(engine::Vec2 position, engine::Ref<engine::GameObject> parent, bool vertical);
    void SpawnBloodExplosion(engine::Vec2 position);
    void SpawnBloodHeadExplosion();
    void SpawnFountain();

private:
    struct Effect {
        engine::Template<engine::ParticleSystem> Original;
        engine::Ref<engine::ParticleSystem> Copy;
        double LastTime = 0;
    };

    void OnCollisionEnter(const engine::Collision& collision) override;

    /// These return the effect's object, for the caller to place. `TryPlay` returns nothing when it is too soon.
    engine::Ref<engine::GameObject> TryPlay(Effect& effect);
    engine::GameObject& Play(Effect& effect);

    Effect _bloodDirectional;
    Effect _bloodExplosion;
    Effect _bloodHeadExplosion;
    Effect _bloodStaeam;  // spurts along -x
    Effect _bloodShower;
    float _bloodExplosionDelay = 0.15F;

    bool _detectCollision = true;
    float _minHitVelocity = 250;  // a squared speed

    engine::Vec2 _fountainLocalPosition;
    float _fountainLocalRotation = 0;
};

}  // namespace tarvelo::sandbox
