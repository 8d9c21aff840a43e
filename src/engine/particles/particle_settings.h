#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/core/layer_mask.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

class Fields;

/// Which way a particle's picture points, before its own angle and spin.
enum class ParticleFacing { Upright, Emitter, Velocity };

struct ParticleCollision {
    LayerMask Layers;  // none, and the particles pass through everything
    float Bounce = 0.3F;
    float Friction = 0.4F;  // the share of the speed along the surface that a hit takes
    bool Kills = false;

    void Describe(Fields& fields);
};

/// The designer's fields of a `ParticleSystem`. Each particle draws its own value from a `[lowest, highest]` pair,
/// and its own item from a list. Lengths, speeds and gravity grow with the object's scale.
struct ParticleSettings {
    // When.
    float Delay = 0;
    float Duration = 0;  // of the emission
    bool Loops = false;
    int Burst = 0;          // at the start of each pass
    float Rate = 0;         // a second
    float RatePerUnit = 0;  // of the way that the object moves
    int MaxParticles = 200;

    // Where, and where to.
    float Radius = 0;
    Vec2 Box;
    float Direction = 0;       // degrees from the object's x axis
    float Spread = 360;        // the whole cone
    bool IgnoresTurn = false;  // takes `Direction` and `Box` from the world's axes, as a fire does
    bool IsLocal = false;      // the particles move with the object, and meet nothing

    // How they move.
    Vec2 Lifetime{1, 1};
    Vec2 Speed;
    float Gravity = 0;  // 1 is the Earth's, and below 0 they rise
    float Drag = 0;     // a second
    ParticleCollision Collision;

    // How they look.
    std::vector<Sprite> Sprites;
    std::vector<Color> Colors;
    Vec2 Size{1, 1};  // the picture's width, in units
    Vec2 Angle;
    Vec2 Spin;          // degrees a second, either way round
    float Flutter = 0;  // tumbles a second, as of a scrap of paper
    float Stretch = 0;  // seconds of its motion by which a picture is lengthened
    ParticleFacing Facing = ParticleFacing::Upright;
    Curve SizeOverLife = Curve::Constant(1);
    Curve AlphaOverLife = Curve::Constant(1);
    Gradient ColorOverLife;

    void Describe(Fields& fields);
};

}  // namespace tarvelo::engine
