/*
 * Declares the walking state and its settings; the state holds its input between ticks so that the
 * speed can build up, and starts again from 0 on every entry.
 */
#pragma once

#include "engine/content/config.h"
#include "sandbox/characters/ai/ai_state_machine.h"
#include "sandbox/characters/ai/target_config.h"

namespace tarvelo::sandbox {

class IInputListener;

struct AIMoveTowardTargetConfig {
    float DistanceToFollowTarget = 0;
    // Change of the input per second; the time from rest to full input is InputLimit / InputSpeed.
    float InputSpeed = 0;
    float InputLimit = 0;

    void Describe(engine::Fields& fields);
};

/// Gathers speed towards the target, and so overshoots one that jumps over it.
class AIMoveTowardTargetState : public AIState {
public:
    AIMoveTowardTargetState(engine::Ref<engine::GameObject> body, engine::Ref<IInputListener> inputListener,
                            engine::Config<AIMoveTowardTargetConfig> config, const TargetConfig& targetConfig)
        : _body(body), _inputListener(inputListener), _config(config), _targetConfig(targetConfig) {}

    void OnEnter() override { _inputX = 0; }
    void Tick() override;
    void OnExit() override;

private:
    engine::Ref<engine::GameObject> _body;
    engine::Ref<IInputListener> _inputListener;
    engine::Config<AIMoveTowardTargetConfig> _config;
    // Points at the caller's config, so a new target written into it is followed from the next
    // tick.
    engine::Ref<const TargetConfig> _targetConfig;

    float _inputX = 0;
};

}  // namespace tarvelo::sandbox
