#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Animator;
}

namespace tarvelo::shell {

/// The hint for one game mode: a figure in the interface, and the clip that it loops.
class TutorialView : public engine::Component {
public:
    engine::Ref<engine::Animator> Graphic;
    std::string Animation;
    shell::GameMode GameMode{};

    void Describe(engine::Fields& fields) override;
};

/// The hints of one level, of which it shows the last that is for its mode.
class TutorialPlayer : public engine::Component, public IActivable {
public:
    void Describe(engine::Fields& fields) override;

    void SetMode(GameMode mode);
    /// The two below need one.
    bool HasHint() const { return static_cast<bool>(_chosen); }
    void Activate() override;
    void Play() const;
    void Deactivate() override;

private:
    std::vector<engine::Ref<TutorialView>> _view;

    engine::Ref<TutorialView> _chosen;
};

}  // namespace tarvelo::shell
