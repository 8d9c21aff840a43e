#pragma once

#include <map>
#include <set>

#include "engine/animation/skeleton/animator.h"

namespace tarvelo::engine {

/// An animator that chooses its own clips on track 0. Each state is the clip of its name, and `play` is the first.
/// It takes at most one transition a frame, the first in the list that applies.
class StateAnimator : public Animator {
public:
    Event<const std::string&> StateEntered;
    Event<const std::string&> StateExited;

    void Describe(Fields& fields) override;

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    void SetBool(const std::string& name, bool value) { _flags[name] = value; }

    const std::string& State() const { return _state; }

    void Animate() override;

private:
    /// With neither a trigger nor a flag, it is taken when the clip ends.
    struct Transition {
        std::string From;  // empty for any other state, and with a trigger also for its own
        std::string To;
        std::string Trigger;
        std::string Flag;
        bool FlagValue = true;
        std::optional<float> Fade;

        void Describe(Fields& fields);
    };

    void OnDisable() override;
    bool Applies(const Transition& transition);
    void Enter(std::string state);

    std::vector<Transition> _transitions;
    std::set<std::string> _triggers;
    std::map<std::string, bool> _flags;
    std::string _state;
};

}  // namespace tarvelo::engine
