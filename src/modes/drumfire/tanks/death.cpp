/*
 * Plays a tank's death: a blast and a hole at once, then a tombstone that digs its way down from
 * above. OnDeath runs the sequence on the CoroutineProvider, not on the vehicle, and passes
 * position and floor by value, so the vehicle may vanish meanwhile. The coroutine it returns waits
 * one second and then the tombstone's time to land, so waiting for it covers the fall.
 */
#include "modes/drumfire/tanks/death.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/terrain/shovel.h"
#include "modes/drumfire/camera/camera_noise_shake.h"
#include "modes/drumfire/game/coroutine_provider.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

void ShakeCamera(float time, float frequancy, float amplitude) {
    if (const Ref<CameraNoiseShake> shake = CameraNoiseShake::Instance()) shake->Shake(time, frequancy, amplitude);
}

}  // namespace

void TombStoneProjectile::Describe(Fields& fields) {
    fields.Required("groundMask", _groundMask);
    fields.Required("shovel", _shovel);
    fields.Optional("timeToLand", _timeToLand);
}

void TombStoneProjectile::Init(float /*speed*/, Vec2 forward, std::function<void()> onBoom, Fraction /*fraction*/) {
    // The callback moves into the coroutine, which outlives this call. The fall lasts _timeToLand
    // whatever the distance, so the speed is not needed.
    StartCoroutine(Fall(forward, std::move(onBoom)));
}

Routine TombStoneProjectile::Fall(Vec2 direction, std::function<void()> onLand) {
    const Vec2 start = Object().Position();
    const std::optional<RayHit> hit = Physics().Raycast(start, direction, RayLength, {_groundMask});
    // Without ground below, it falls straight down to the bottom of the field.
    Vec2 end = start + direction.Normalized() * RayLength;
    if (hit) {
        // Ends Sink below the point hit, so the stone stands in the ground rather than on it.
        end = hit->Point + Vec2{0, -Sink};
    } else if (_floor) {
        end = {start.X, *_floor};
    }
    float elapsed = 0;
    while (elapsed < _timeToLand) {
        _shovel->Dig();
        elapsed += Time().Delta();
        // The clamp makes the last move stop exactly at the end point: with 2 seconds to land, 0.5
        // elapsed gives a quarter of the way and 2.1 gives the whole.
        const float t = Clamp01(elapsed / _timeToLand);
        Object().SetPosition(start + (end - start) * t);
        co_await NextFrame();
    }
    if (onLand) onLand();
}

void DefaultDeath::Describe(Fields& fields) {
    fields.Required("projectile", _projectile);
    fields.Optional("spawnHeight", _spawnHeight);
    fields.Optional("boomParticles", _boomParticles);
    fields.Required("shovel", _shovel);
}

void DefaultDeath::OnLand() { ShakeCamera(1, 3, 1.5F); }

Ref<Coroutine> DefaultDeath::OnDeath(GameObject& vehicle) const {
    const Ref<CoroutineProvider> provider = CoroutineProvider::Instance();
    // No provider means no blast and no tombstone, and the caller gets null.
    if (!provider) return nullptr;
    const Ref<Tank> tank = vehicle.GetComponent<Tank>();
    // For a vehicle without a Tank no floor is known, and a stone that meets no ground falls the
    // full RayLength.
    const std::optional<float> floor = tank ? std::optional(tank->PlayArea().LeftCorner.Y) : std::nullopt;
    return provider->StartCoroutine(Dying(vehicle.Position(), floor));
}

Routine DefaultDeath::Dying(Vec2 position, std::optional<float> floor) const {
    if (_boomParticles) Instantiate(_boomParticles, position)->Play();
    Instantiate(_shovel, position)->Dig();
    ShakeCamera(1, 3, 2);
    co_await Seconds(1);
    const Ref<TombStoneProjectile> tombstone = Instantiate(_projectile, position + Vec2{0, _spawnHeight});
    // Set before Init, because Fall needs the floor when it picks its end point.
    if (floor) tombstone->SetFloor(*floor);
    tombstone->Init(TombstoneSpeed, {0, -1}, &DefaultDeath::OnLand, Fraction::Environment);
    co_await Seconds(_projectile.Prototype().TimeToLand());
}

}  // namespace tarvelo::drumfire
