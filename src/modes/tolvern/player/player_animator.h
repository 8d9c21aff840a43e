/*
 * Keeps the clip names, the effects and the entry of the clip last started. PlayerPresenter and
 * PlayerStats drive it through the Play methods, and the borrowed health value decides whether a
 * living figure's clips may start.
 */
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Animator;
class Fields;
class GameObject;
class ParticleSystem;
class TrackEntry;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::tolvern {

class IHealthValue;

/// The figure's clips, its shot's flash and shells, and its blink.
class PlayerAnimator {
public:
    static constexpr int BasicTrackIndex = 0;

    void Describe(engine::Fields& fields);
    void Construct(const IHealthValue& healthValue) { _healthValue = &healthValue; }

    // Takes any clip name and skips the alive test that PlayIdle, PlayShoot and PlayReload make.
    void StartAnimation(const std::string& name, bool loop, float mix);
    void PlayIdle();
    void PlayShoot();
    void PlayReload();
    void PlayDeath();
    void OnDamaged();

    engine::Ref<engine::Animator> Skeleton() const { return _skeletonAnimation; }
    // Empty until the first StartAnimation, and replaced by the next one, so it can't serve as a
    // lasting handle on one clip.
    engine::Ref<engine::TrackEntry> AnimationTrack;

private:
    bool IsAlive() const;

    engine::Ref<engine::Animator> _skeletonAnimation;
    std::string _idleAnimation = "idle";
    std::string _shootAnimation = "shoot";
    std::string _deathAnimation = "death";
    std::string _reloadAnimation = "reload";
    engine::Ref<engine::ParticleSystem> _shoot;
    engine::Ref<engine::ParticleSystem> _shells;
    engine::Ref<engine::GameObject> _weaponPosition;
    engine::Ref<shell::BlinkHandler> _blinkHandler;
    const IHealthValue* _healthValue = nullptr;
};

}  // namespace tarvelo::tolvern
