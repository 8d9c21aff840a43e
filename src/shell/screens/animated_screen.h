#pragma once

#include "shell/screens/screen.h"

namespace tarvelo::engine {
class CanvasGroup;
class StateAnimator;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// A window that closes in two steps: it stops answering at once, and is switched off when the animation that its
/// `animator` has for the trigger "Close" is over. content/shell/screens/animated-window.yaml is set up for it.
class AnimatedScreen : public Screen {
public:
    void Describe(engine::Fields& fields) override;

    void Activate() override;
    void Deactivate() override;

protected:
    AnimatedScreen() = default;

private:
    engine::Routine Close();

    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Coroutine> _closing;
};

}  // namespace tarvelo::shell
