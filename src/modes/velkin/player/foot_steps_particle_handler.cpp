/*
 * Keeps a small pool of dust puffs going while the runner runs. The first puff is started from
 * outside; when its particles stop, it goes back to the parent, and the handler then starts a
 * ready puff if the animator's state is Running. The chain therefore ends by itself once the state
 * changes, and needs a new call to PlayAvaliableParticle to begin again.
 */
#include "modes/velkin/player/foot_steps_particle_handler.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "modes/velkin/player/character_animator.h"

namespace tarvelo::velkin {

using namespace engine;

void DustParticle::Describe(Fields& fields) { fields.Required("dust", _dust); }

void DustParticle::Construct(std::function<void()> onParticleStop, Ref<GameObject> parent) {
    _onParticleStop = std::move(onParticleStop);
    _parent = parent;
    _dust->Stopped.Subscribe(this, [this] {
        // The puff is made ready before the callback, so the handler can pick this same one again.
        OnStop();
        if (_onParticleStop) _onParticleStop();
    });
}

void DustParticle::Play() {
    _dust->Play();
    _isReady = false;
    Object().SetParent(nullptr);
}

void DustParticle::OnStop() {
    _dust->Stop();
    _isReady = true;
    if (!_parent) return;
    Object().SetPosition(_parent->Position());
    Object().SetParent(_parent);
}

void FootStepsParticleHandler::Describe(Fields& fields) {
    fields.Required("dust", _dust);
    fields.Optional("poolCapacity", _poolCapacity);
    fields.Required("parent", _parent);
}

void FootStepsParticleHandler::Construct(CharacterAnimator& characterAnimator) {
    _characterAnimator = &characterAnimator;
    for (int i = 0; i < _poolCapacity; ++i) {
        const Ref<DustParticle> dust = Instantiate(_dust, _parent->Position(), 0, _parent);
        dust->Construct([this] { OnParticleStopped(); }, _parent);
        _dustParticlesPool.push_back(dust);
    }
}

bool FootStepsParticleHandler::CanPlay() const {
    return _characterAnimator != nullptr && _characterAnimator->State() == MovementAnimationState::Running;
}

void FootStepsParticleHandler::PlayAvaliableParticle() {
    for (const Ref<DustParticle>& dust : _dustParticlesPool) {
        // Plays the first ready puff and no more; with the whole pool in the air, the request is
        // dropped.
        if (dust && dust->IsReady()) return dust->Play();
    }
}

void FootStepsParticleHandler::StopAllParticles() {
    for (const Ref<DustParticle>& dust : _dustParticlesPool) {
        if (dust) dust->OnStop();
    }
}

void FootStepsParticleHandler::OnParticleStopped() {
    if (CanPlay()) PlayAvaliableParticle();
}

}  // namespace tarvelo::velkin
