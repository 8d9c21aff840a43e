/*
 * Ties a sound to an animation state: the player listens to the animator on its own object and
 * asks an audio service to start or stop the sound as the state comes and goes. The service is
 * taken from a linker on the same object when it is first needed, and then kept. Repeats run as a
 * routine on the service, not on the player, so leaving the state and destroying the player both
 * have to stop that routine through the service.
 */
#pragma once

#include <string>

#include "engine/animation/skeleton/state_animator.h"
#include "shell/sound/audio_service.h"
#include "shell/toolkit/coroutine_extension.h"

namespace tarvelo::shell {

/// Beside an animator, gives that animator's state players their service.
template <class TSoundType, class TMusicType>
class AudioAnimationLinker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("service", _service); }

    // Reaches only the players that have not yet found a service; one that holds a service does
    // not ask the linker again.
    void Construct(AudioService<TSoundType, TMusicType>& service) { _service = service; }
    engine::Ref<AudioService<TSoundType, TMusicType>> Service() const { return _service; }

private:
    engine::Ref<AudioService<TSoundType, TMusicType>> _service;
};

/// Plays the sound `target` while the `StateAnimator` on its object is in `state`, and again on each pass of a state
/// that loops. Without a linker that has a service it is silent.
template <class TSound, class TMusic>
class StateAudioPlayer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("state", _state);
        fields.Required("target", _target);
        fields.Optional("delayBeforePlay", _delayBeforePlay);
        fields.Optional("canBeLooped", _canBeLooped);
        fields.Optional("stopSoundOnExit", _stopSoundOnExit);
        fields.Optional("stopSoundOnDestroy", _stopSoundOnDestroy);
    }

private:
    void OnCreate() override {
        _animator = Object().template GetComponent<engine::StateAnimator>();
        _animator->StateEntered.Subscribe(this, &StateAudioPlayer::OnStateEnter);
        _animator->StateExited.Subscribe(this, &StateAudioPlayer::OnStateExit);
    }

    void OnDestroy() override {
        // Tests `_service` without a lookup: if none was ever found, this player has started
        // nothing that needs ending.
        if (_service) End(_stopSoundOnDestroy);
    }

    void OnStateEnter(const std::string& state) {
        if (state != _state || !FindService()) return;
        const engine::TrackEntry& clip = *_animator->Current();
        // Only a looping state gets the repeating routine, but the sound is played once below in
        // either case. `Restart` ends the previous routine first, so entering the state again does
        // not stack repeats.
        if (clip.IsLooping() && _canBeLooped)
            CoroutineExtension::Restart(Replay(clip.Length()), *_service, _loopRoutine);
        _service->PlaySound(_target, _delayBeforePlay);
    }

    void OnStateExit(const std::string& state) {
        if (state == _state && FindService()) End(_stopSoundOnExit);
    }

    // The routine is stopped even when the sound may play on. It goes first, as it could otherwise
    // start the sound again.
    void End(bool stopsSound) {
        CoroutineExtension::Stop(_loopRoutine, _service);
        if (stopsSound) _service->StopSound(_target);
    }

    bool FindService() {
        if (_service) return true;
        // Says only that no service is held yet; the linker may still supply one just below.
        engine::LogInfo("Audio servise is null");
        if (const auto linker = Object().template GetComponent<AudioAnimationLinker<TSound, TMusic>>()) {
            _service = linker->Service();
        }
        return static_cast<bool>(_service);
    }

    // The caller has already made the first play, so this waits before it acts. Each round lasts
    // the state's length plus the frame between stop and play, and applies `_delayBeforePlay`
    // again.
    engine::Routine Replay(float stateLength) {
        while (true) {
            co_await engine::Seconds(stateLength);
            _service->StopSound(_target);
            co_await engine::NextFrame();
            _service->PlaySound(_target, _delayBeforePlay);
        }
    }

    std::string _state;
    TSound _target{};
    float _delayBeforePlay = 0;
    bool _canBeLooped = true;
    bool _stopSoundOnExit = true;
    bool _stopSoundOnDestroy = true;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<AudioService<TSound, TMusic>> _service;
    engine::Ref<engine::Coroutine> _loopRoutine;
};

}  // namespace tarvelo::shell
