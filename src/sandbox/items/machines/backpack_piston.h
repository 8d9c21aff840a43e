#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class AudioSource;
class ParticleSystem;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Character;
class CharacterBone;

/// Drives a picture of the wearer's head into the body, while the real head is switched off. It can be called back
/// until it starts to do damage; from there it goes on to its end, and kills.
class BackpackPiston : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init(Character& wearer);

    void OnActivate();
    void OnDeactivate();
    bool IsDamaging() const { return _isDamaging; }

    /// Stops where it is, and gives the head back unless it has finished with it.
    void Release();

private:
    engine::Routine Drive();
    void Advance();
    float Factor(float distance) const;
    void StartDamaging();
    void TakeHead();
    void RestoreHead();

    engine::Ref<engine::GameObject> _startPoint;
    engine::Ref<engine::GameObject> _endPoint;
    engine::Ref<engine::GameObject> _stickPoint;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    engine::Ref<engine::AudioSource> _audioSource;

    // Squared distances to the end point, at which the damage starts, the last speed applies, and it has arrived.
    float _startDamageDistance = 2;
    float _distanceToFinish = 1;
    float _minPistonDistance = 0.1F;

    // Times the fixed step, the share of the way left that it goes in a frame.
    float _speedStart = 0;
    float _speed = 0;
    float _speedFinish = 0;

    float _forceUp = 100;
    float _backSpeed = 0.5F;  // seconds

    engine::Ref<CharacterBone> _headBoneOrig;
    engine::Ref<CharacterBone> _bodyBoneOrig;
    engine::Ref<engine::GameObject> _headBoneClone;
    engine::Vec2 _neck;  // where the head sits on the upper body
    engine::Ref<engine::Coroutine> _coroutine;
    engine::Ref<engine::Tween> _return;
    bool _isDamaging = false;
};

}  // namespace tarvelo::sandbox
