#pragma once

#include <optional>

#include "engine/core/pose.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_settings.h"

namespace tarvelo::engine {

class Collider;
class Painter;
struct Paint;

struct ParticleHit {
    Ref<engine::Collider> Collider;
    Vec2 Point;
    Vec2 Normal;
};

/// One speck of a `ParticleSystem`. Its dice are `CosmeticRandom`'s.
class Particle {
public:
    /// The settings must name a sprite.
    Particle(const ParticleSettings& settings, const Pose& emitter);

    bool IsOver() const { return _age >= _lifetime; }

    /// Returns what it has run into.
    std::optional<ParticleHit> Advance(const ParticleSettings& settings, float seconds);
    void Draw(const ParticleSettings& settings, const Painter& painter, Paint paint) const;

private:
    std::optional<ParticleHit> MoveColliding(const ParticleCollision& collision, Vec2 step);

    Sprite _sprite;
    Color _color;
    Vec2 _position;
    Vec2 _velocity;
    float _scale;  // of the emitter
    float _size;
    float _angle;
    float _spin;
    float _flutterPhase;
    float _lifetime;
    float _age = 0;
};

}  // namespace tarvelo::engine
