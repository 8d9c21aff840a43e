/*
 * Covers the screen while the menu scene loads in the background. `OnStart` registers the instance
 * that the static calls work on, so one must have started before either is used. Once a load is
 * under way, each update moves the bar and, at a slower pace, the dots behind the text.
 */
#include "sandbox/scene/windows/scene_transition.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float FakeProgressMax = 0.75F;
constexpr float FakeLoadDuration = 1.5F;
constexpr float ChangeLoadTextDelay = 0.3F;
constexpr float FillBackgroundDuration = 1;
constexpr int DotCount = 3;

}  // namespace

void SceneTransition::SwitchToMainScene() {
    s_instance->_loadingBlock->SetActive(true);
    s_instance->_loadSceneOperation = Scenes().LoadAsync(shell::SceneName(shell::LoadableScene::Menu));
}

void SceneTransition::OpenFast() {
    Image& background = *s_instance->_backgroundImage;
    background.SetColor(background.Color().WithAlpha(0));
    s_instance->_loadingBlock->SetActive(false);
}

void SceneTransition::Describe(Fields& fields) {
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("loadingBlock", _loadingBlock);
    fields.Required("loadingText", _loadingText);
    fields.Required("loadingImage", _loadingImage);
    fields.Optional("loadSceneOnStart", _loadSceneOnStart);
}

void SceneTransition::OnStart() {
    s_instance = this;
    _loadingImage->SetFill(0);
    // The flag is static, so it outlives the scene in which the bar was played.
    if (s_shoudPlayAnimation) {
        Tweens().Fade(_backgroundImage, 0, FillBackgroundDuration);
        _loadingBlock->SetActive(false);
    }
    // Comes last: it works through `s_instance`, and it switches the loading block back on if the
    // fade has just hidden it.
    if (_loadSceneOnStart) SwitchToMainScene();
}

void SceneTransition::OnUpdate() {
    if (!_loadSceneOperation) return;
    AdvanceBar();
    if (Time().Now() - _lastTextChanges >= ChangeLoadTextDelay) AdvanceDots();
}

void SceneTransition::AdvanceBar() {
    _fakeProgress = std::min(_fakeProgress + Time().Delta(), FakeLoadDuration);
    // The time is capped above, so this holds on every later update too; setting the flag again
    // changes nothing.
    if (_fakeProgress >= FakeLoadDuration) OnAnimationOver();
    _loadingImage->SetFill(FakeProgressMax * _fakeProgress + (1 - FakeProgressMax) * _loadSceneOperation->Progress());
}

void SceneTransition::AdvanceDots() {
    _lastTextChanges = Time().Now();
    _loadingText->SetText("LOADING" + std::string(_currentDots, '.'));
    // Cycles 1, 2, 3, 1, so the text never stands without a dot.
    _currentDots = _currentDots % DotCount + 1;
}

}  // namespace tarvelo::sandbox
