/*
 * Keeps the scene buttons, and the two it answers itself, in step with the course of a level.
 * Describe binds the buttons, Construct then wires them, and after that the game-over handler
 * calls the public methods as the level ends. Clicks on next and revive come back through the two
 * private handlers.
 */
#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Button;
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
}

namespace tarvelo::shell {
class CompositeMaster;
class LoadSceneButton;
class SceneLoader;
}  // namespace tarvelo::shell

namespace tarvelo::tolvern {

/// The buttons of play and of the end panel, and which of them show.
class ButtonsHandler : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::CompositeMaster& master);

    void ShowNextButton() const;
    void ShowReviveButton(std::function<void()> callback);
    void ShowRestartButton() const;
    void OnEventEnd() const;
    void OnGameEnd() const;
    void OnGameReturn() const;
    void HideRestartButton() const;

    // Set by ShowReviveButton and run from the ad's callback, not at the click itself; empty until
    // the first death.
    std::function<void()> Revived;

private:
    void OnNextClicked() const;
    void OnReviveClicked();
    static void Show(const engine::Ref<engine::GameObject>& object, bool isShown);
    template <class T>
    static void Show(const engine::Ref<T>& button, bool isShown);

    engine::Ref<shell::LoadSceneButton> _home;
    engine::Ref<shell::LoadSceneButton> _menu;
    engine::Ref<shell::LoadSceneButton> _restart;
    engine::Ref<shell::LoadSceneButton> _restartMain;
    engine::Ref<engine::Button> _next;
    engine::Ref<engine::Button> _reviveAds;
    // Both pointers are borrowed from the master, so what they point to must outlive this object.
    shell::SceneLoader* _sceneLoader = nullptr;
    services::AdsService* _adsService = nullptr;
};

}  // namespace tarvelo::tolvern
