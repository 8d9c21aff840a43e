#pragma once

#include <functional>

#include "engine/content/config.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class Coroutine;
class Fields;
class GameObject;
class ParticleSystem;
class RigidBody;
struct RayHit;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::pellix {

class InteractableObject;
class PlayerInput;

struct GravityWeaponConfig {
    float PullForce = 1;
    float ThrowForce = 2;

    void Describe(engine::Fields& fields);
};

/// Pulls one object to `pullPoint`, holds it there and throws it. Input is blocked until the object is held,
/// or until the pull has failed because it took more than `minPullTime`.
class GravityPullThrower : public engine::Tracked {
public:
    /// Told whether the pull has brought the object in. It is told false as well when a held object goes.
    using CatchCallback = std::function<void(bool)>;

    void Describe(engine::Fields& fields);
    void Construct(PlayerInput& input, engine::GameObject& aimPoint, engine::GameObject& dirPoint,
                   std::function<void()> onShoot, shell::ICoroutine& coroutine);

    /// Makes what the ray has hit the target, if it can be caught.
    bool GetInteractableObject(const engine::RayHit& hit);
    void Catch(CatchCallback callback);
    /// Along the way from the hold point to the direction point: the further ahead that is, the harder.
    void Throw();

private:
    engine::Routine Pull(CatchCallback callback);
    engine::Routine Hold(CatchCallback callback);
    void BeginPull();
    void PullOneStep() const;
    void OnCaceled(const CatchCallback& callback);
    void LetGo();

    engine::RigidBody& Body() const;
    engine::Vec2 WayToGun() const;

    engine::Config<GravityWeaponConfig> _config;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::ParticleSystem> _particleOnPulling;
    engine::Ref<engine::ParticleSystem> _particleOnHolding;
    engine::Ref<engine::GameObject> _pullPoint;
    float _minPullTime = 3;
    float _minDistance = 2;  // from which the object snaps into place

    engine::Ref<PlayerInput> _playerInput;
    engine::Ref<engine::GameObject> _aimPoint;
    engine::Ref<engine::GameObject> _dirPoint;
    std::function<void()> OnShoot;
    engine::Ref<shell::ICoroutine> _coroutine;
    engine::Ref<engine::Coroutine> _pull;
    engine::Ref<engine::Coroutine> _hold;
    engine::Ref<InteractableObject> _targetBody;
    engine::Vec2 _origPullPosition;
    float _lastDrag = 0;
    float _lastGravityScale = 1;
};

}  // namespace tarvelo::pellix
