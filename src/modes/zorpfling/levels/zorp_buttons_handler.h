#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Button;
class Fields;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CompositeMaster;
class LoadSceneButton;
class SceneLoader;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

/// The buttons of play and of the end panel. Each shows only where it has something to do.
class ZorpButtonsHandler : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::CompositeMaster& master);

    void ShowNextButton();
    void ShowRestartButton();
    /// The event is over: only the way back to the menu.
    void OnEventEnd();

private:
    void HidePlayButtons() const;
    void OnNextClicked();

    engine::Ref<shell::LoadSceneButton> _home;
    engine::Ref<shell::LoadSceneButton> _menu;
    engine::Ref<shell::LoadSceneButton> _restart;
    engine::Ref<shell::LoadSceneButton> _restartMain;
    engine::Ref<engine::Button> _next;
    engine::Ref<shell::SceneLoader> _sceneLoader;
};

}  // namespace tarvelo::zorpfling
