#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "sandbox/items/explosives/blast.h"

namespace tarvelo::engine {
class AudioSource;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A blast that is part of something else. It deactivates its object, so it belongs on a child of its own,
/// and its `audioSource` on another.
class ExplosionCommon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The remote trigger.
    virtual void Action() {}

protected:
    void Explode();

private:
    Blast _blast;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClip _auxiliaryClip;
};

/// The end of a vehicle.
class VehicleExplosion : public ExplosionCommon {
public:
    void Action() override { Explode(); }
};

}  // namespace tarvelo::sandbox
