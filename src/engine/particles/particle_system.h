#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

namespace tarvelo::engine {

/// Emits and draws particles, on game time. The systems on its direct children are parts of the same effect:
/// they start and stop with it. Switching it off clears it. Its other fields are those of `ParticleSettings`.
///
/// On the top object of a pooled copy, it gives that back once it has stopped.
class ParticleSystem : public Renderer {
public:
    /// The emission has ended and the last particle is gone, those of the parts included.
    Event<> Stopped;

    /// Once a frame for each collider that particles have run into.
    Event<std::span<const ParticleHit>> Collided;

    ParticleSettings Settings;

    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;

    /// Starts the emission anew, from wherever the object is by the end of the frame. A loop that runs just goes on.
    void Play();

    /// Ends the emission, and lets the particles live out.
    void Stop();
    void Clear();

    /// That many at once, from where the object is now, and the burst of each part.
    void Emit(int count);

    /// Until `Stopped`.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    template <class Visit>
    void ForEachPart(Visit visit) const;
    bool IsPart() const;
    bool CanRun() const;
    Pose EmitterPose() const;

    void RunEmission(float seconds);
    void Spawn(int count, Vec2 from);
    void MoveParticles(float seconds);
    void ReportHits();
    void FinishIfOver();

    bool _playsOnEnable = true;
    bool _destroysWhenStopped = false;

    std::vector<Particle> _particles;
    std::vector<ParticleHit> _hits;
    std::optional<Vec2> _lastPosition;
    float _time = 0;  // into the pass; negative during the delay
    float _owed = 0;  // the fraction of a particle that the rates have run up
    bool _isBurstDue = false;
    bool _isEmitting = false;
    bool _isPlaying = false;
};

}  // namespace tarvelo::engine
