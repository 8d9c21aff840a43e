#include "engine/particles/particle.h"

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {
namespace {

constexpr float EarthGravity = 9.81F;

// Keeps a particle that has bounced clear of the collider, so that its next ray starts outside.
constexpr float SurfaceGap = 0.005F;

// Slower than this, a particle is lying on a surface rather than hitting it.
constexpr float RestingSpeed = 0.5F;

float DrawFrom(Vec2 range) { return CosmeticRandom().Range(range.X, range.Y); }
float DrawAround(float width) { return CosmeticRandom().Range(-width / 2, width / 2); }

}  // namespace

Particle::Particle(const ParticleSettings& settings, const Pose& emitter)
    : _sprite(CosmeticRandom().Pick(settings.Sprites)),
      _color(settings.Colors.empty() ? Color::White() : CosmeticRandom().Pick(settings.Colors)),
      _scale(std::abs(emitter.Scale.X)),
      _size(DrawFrom(settings.Size) * _scale),
      _angle(DrawFrom(settings.Angle)),
      _spin(DrawFrom(settings.Spin)),
      _flutterPhase(CosmeticRandom().Value()),
      _lifetime(DrawFrom(settings.Lifetime)) {
    const Affine axes = settings.IgnoresTurn ? Affine::Scaling(Abs(emitter.Scale), emitter.Position) : emitter.Matrix();
    const Vec2 inBox{DrawAround(settings.Box.X), DrawAround(settings.Box.Y)};
    const Vec2 heading = Vec2::FromAngle(settings.Direction + DrawAround(settings.Spread));

    _position = axes.Point(inBox + CosmeticRandom().InsideUnitCircle() * settings.Radius);
    _velocity = axes.Direction(heading * DrawFrom(settings.Speed));
    if (CosmeticRandom().Chance(0.5F)) _spin = -_spin;
    if (settings.Facing == ParticleFacing::Emitter) _angle += axes.AxisX.Angle();
}

std::optional<ParticleHit> Particle::Advance(const ParticleSettings& settings, float seconds) {
    _age += seconds;
    _angle += _spin * seconds;
    _velocity.Y -= EarthGravity * settings.Gravity * _scale * seconds;
    _velocity /= 1 + settings.Drag * seconds;

    const Vec2 step = _velocity * seconds;
    if (settings.Collision.Layers != LayerMask{} && !settings.IsLocal) return MoveColliding(settings.Collision, step);
    _position += step;
    return std::nullopt;
}

std::optional<ParticleHit> Particle::MoveColliding(const ParticleCollision& collision, Vec2 step) {
    const auto hit = Physics().Raycast(_position, step, step.Length(), {collision.Layers, Triggers::Skip});
    // One that was born inside a collider is let out.
    if (!hit || hit->Distance == 0) {
        _position += step;
        return std::nullopt;
    }

    const float impact = -Dot(_velocity, hit->Normal);
    const Vec2 sliding = _velocity + hit->Normal * impact;
    _position = hit->Point + hit->Normal * SurfaceGap;
    _velocity = sliding * (1 - collision.Friction) + hit->Normal * (impact * collision.Bounce);
    _spin *= 1 - collision.Friction;

    // Each touch tips it towards lying flat, either way up.
    _angle += DeltaAngle(2 * _angle, 2 * hit->Normal.Perpendicular().Angle()) / 2 * collision.Friction;

    if (collision.Kills) _age = _lifetime;
    if (!collision.Kills && impact < RestingSpeed) return std::nullopt;
    return ParticleHit{hit->Collider, hit->Point, hit->Normal};
}

void Particle::Draw(const ParticleSettings& settings, const Painter& painter, Paint paint) const {
    // A picture takes its place in the atlas when it is first drawn, seen or not, so that where pictures lie does not
    // hang on where the camera looked.
    const AtlasRegion& picture = _sprite.Region();
    const float life = _age / _lifetime;
    const Rect area = _sprite.Bounds();
    const float width = _size * settings.SizeOverLife.Evaluate(life);
    Vec2 scale = Vec2{width + _velocity.Length() * settings.Stretch, width} / area.Size().X;

    // Much of a burst flies off the screen. Whatever way it turns and flutters, the quad stays within this reach of
    // its centre, so one off the screen is dropped before its colour and its turn are worked out.
    const Vec2 corner = Max(Abs(area.Min), Abs(area.Max));
    const float reach = std::abs(scale.X) * corner.X + std::abs(scale.Y) * corner.Y;
    if (!painter.MayShow(Rect::Around(_position, Vec2{2 * reach, 2 * reach}))) return;

    paint.Light = paint.Light * _color * settings.ColorOverLife.Evaluate(life);
    paint.Light.A *= settings.AlphaOverLife.Evaluate(life);
    if (settings.Flutter > 0) scale.Y *= std::cos(2 * Pi * (_flutterPhase + _age * settings.Flutter));

    const float angle = settings.Facing == ParticleFacing::Velocity ? _angle + _velocity.Angle() : _angle;
    painter.In(Pose::From(_position, angle, scale).Matrix()).Quad(picture, area, paint);
}

}  // namespace tarvelo::engine
