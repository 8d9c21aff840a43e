/*
 * Raises dust behind a runner from a fixed pool. The handler makes the puffs in Construct, gives
 * each one a callback, and starts the next when one stops, while a puff moves between its parent
 * and the open scene as it plays.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::velkin {

class CharacterAnimator;

class IParticleStarter {
public:
    virtual ~IParticleStarter() = default;
    virtual void PlayAvaliableParticle() = 0;
};

/// One puff of dust, left where it was raised.
class DustParticle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(std::function<void()> onParticleStop, engine::Ref<engine::GameObject> parent);

    engine::Ref<engine::ParticleSystem> Dust() const { return _dust; }
    bool IsReady() const { return _isReady; }
    void Play();
    void OnStop();

private:
    engine::Ref<engine::ParticleSystem> _dust;
    engine::Ref<engine::GameObject> _parent;
    std::function<void()> _onParticleStop;
    // True until played and again once stopped, so it marks which puffs the pool may start.
    bool _isReady = true;
};

/// Leaves puffs behind the runner's feet, one after another while he runs.
class FootStepsParticleHandler : public engine::Component, public IParticleStarter {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CharacterAnimator& characterAnimator);

    // False until Construct has supplied the animator.
    bool CanPlay() const;
    void PlayAvaliableParticle() override;
    void StopAllParticles();

private:
    void OnParticleStopped();

    engine::Template<DustParticle> _dust;
    // Upper limit on puffs in the air at once; 0 makes none.
    int _poolCapacity = 3;
    engine::Ref<engine::GameObject> _parent;

    std::vector<engine::Ref<DustParticle>> _dustParticlesPool;
    CharacterAnimator* _characterAnimator = nullptr;
};

}  // namespace tarvelo::velkin
