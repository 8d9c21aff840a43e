/*
 * Spawns, moves and draws particles. OnLateUpdate moves the living ones, emits new ones, reports
 * hits and then looks whether all is over; Play, Stop, Clear and Emit change the state that it
 * works on, and pass the call on to the parts. _isEmitting covers the emission alone, while
 * _isPlaying lasts until the final particles and the parts are done.
 */
#include "engine/particles/particle_system.h"

#include "engine/content/fields.h"
#include "engine/content/object_pool.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {

// Looks at direct children only, but Play, Stop, Clear and Emit call themselves on each part and
// so reach deeper systems, unless an object without one lies between.
template <class Visit>
void ParticleSystem::ForEachPart(Visit visit) const {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const auto part = Object().Child(i).GetComponent<ParticleSystem>()) visit(*part);
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    Settings.Describe(fields);
    fields.Optional("playOnEnable", _playsOnEnable);
    fields.Optional("destroyWhenStopped", _destroysWhenStopped);
    fields.Action("Play", [this] { Play(); });
}

void ParticleSystem::Draw(const Painter& world) {
    if (_particles.empty()) return;
    const Painter painter = Settings.IsLocal ? InOwnSpace(world) : world;
    const Paint paint = OwnPaint();
    for (const Particle& particle : _particles) particle.Draw(Settings, painter, paint);
}

void ParticleSystem::Play() {
    if (!CanRun()) return;
    ForEachPart([](ParticleSystem& part) { part.Play(); });
    if (_isEmitting && Settings.Loops) return;

    _isPlaying = _isEmitting = _isBurstDue = true;
    _time = -Settings.Delay;
    _owed = 0;
    // Forgets the old place, or RatePerUnit would fill the way from the last run to here with
    // particles.
    _lastPosition.reset();
}

void ParticleSystem::Stop() {
    ForEachPart([](ParticleSystem& part) { part.Stop(); });
    _isEmitting = false;
}

void ParticleSystem::Clear() {
    ForEachPart([](ParticleSystem& part) { part.Clear(); });
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!CanRun()) return;
    ForEachPart([](ParticleSystem& part) { part.Emit(part.Settings.Burst); });
    _isPlaying = true;
    Spawn(count, EmitterPose().Position);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playsOnEnable && !IsPart()) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // _hits stays, since a Collided subscriber may have caused this while ReportHits still walks
    // the list.
    _particles.clear();
    _isPlaying = _isEmitting = false;
}

void ParticleSystem::OnLateUpdate() {
    if (!_isPlaying) return;

    MoveParticles(Time().Delta());
    if (_isEmitting) RunEmission(Time().Delta());
    ReportHits();
    FinishIfOver();
}

bool ParticleSystem::IsPart() const {
    const Ref<GameObject> parent = Object().Parent();
    return parent && parent->GetComponent<ParticleSystem>();
}

bool ParticleSystem::CanRun() const { return IsEnabled() && Object().IsActive(); }

// A local emitter sits at the origin of its own space, so its position never changes and
// RatePerUnit yields nothing.
Pose ParticleSystem::EmitterPose() const { return Settings.IsLocal ? Pose{} : Object().DrawnPose(); }

void ParticleSystem::RunEmission(float seconds) {
    const Vec2 position = EmitterPose().Position;
    const Vec2 lastPosition = std::exchange(_lastPosition, position).value_or(position);
    _time += seconds;
    if (_time < 0) return;

    if (std::exchange(_isBurstDue, false)) Spawn(Settings.Burst, position);

    // Carries the fraction over: at a Rate of 80 and 0.02 seconds, 1.6 are owed, 1 spawns and 0.6
    // waits; the next frame owes 2.2 and spawns 2.
    _owed += Settings.Rate * seconds + Settings.RatePerUnit * (position - lastPosition).Length();
    const float due = std::floor(_owed);
    _owed -= due;
    // Capped while still a float, as converting one too large for an int is undefined.
    Spawn(static_cast<int>(std::min(due, static_cast<float>(Settings.MaxParticles))), lastPosition);

    if (_time < Settings.Duration) return;
    _time = 0;
    _isEmitting = Settings.Loops;
    // A Duration of 0 ends a pass every frame, so a loop would otherwise burst every frame.
    _isBurstDue = Settings.Duration > 0;
}

void ParticleSystem::Spawn(int count, Vec2 from) {
    if (Settings.Sprites.empty()) return;

    // Spread over the way that the object has come, so that a fast one leaves no clumps.
    Pose emitter = EmitterPose();
    const Vec2 to = emitter.Position;
    for (int i = 1; i <= count && ParticleCount() < Settings.MaxParticles; ++i) {
        emitter.Position = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        _particles.emplace_back(Settings, emitter);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    _hits.clear();
    for (Particle& particle : _particles) {
        if (const auto hit = particle.Advance(Settings, seconds)) _hits.push_back(*hit);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.IsOver(); });
}

void ParticleSystem::ReportHits() {
    // Each round gathers one collider's hits at the front: A, B, A becomes A, A, then B, and gives
    // two calls. The switched-on check is repeated because a subscriber may switch this off.
    for (auto first = _hits.begin(); first != _hits.end() && IsActiveAndEnabled();) {
        const auto isOnIt = [collider = first->Collider](const ParticleHit& hit) { return hit.Collider == collider; };
        const auto last = std::partition(first, _hits.end(), isOnIt);
        if (first->Collider) Collided({first, last});
        first = last;
    }
}

void ParticleSystem::FinishIfOver() {
    bool goesOn = _isEmitting || !_particles.empty();
    ForEachPart([&goesOn](const ParticleSystem& part) { goesOn = goesOn || part.IsPlaying(); });
    // _isPlaying is already false if a Collided subscriber has switched this off, and then Stopped
    // is not raised.
    if (goesOn || !std::exchange(_isPlaying, false)) return;

    Stopped();
    if (_isPlaying) return;  // a subscriber has started it again
    if (_destroysWhenStopped) {
        ObjectPool::Release(Object());
    } else if (const Ref<Pooled> pooled = Object().GetComponent<Pooled>()) {
        pooled->Release();
    }
}

}  // namespace tarvelo::engine
