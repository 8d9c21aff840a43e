#include "shell/scenes/scene_loader_view.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float ChangeLoadTextDelay = 0.3F;
constexpr int DotCount = 3;

// What is left after this much of a load is the swap itself.
constexpr float FullProgress = 0.9F;

}  // namespace

void SceneLoaderView::Describe(Fields& fields) {
    fields.Required("loadingText", _loadingText);
    fields.Required("loadingImage", _loadingImage);
}

void SceneLoaderView::Activate(SceneLoad operation) {
    _loadingImage->SetFill(0);
    _currentDots = 1;
    _hasLoadDone = false;
    Object().SetActive(true);
    _loadSceneOperation = operation;
}

void SceneLoaderView::UpdateValue() {
    if (_hasLoadDone) {
        _loadingImage->SetFill(1);
    } else if (_loadSceneOperation) {
        // The bar grows by the progress in each frame, not to it.
        _loadingImage->SetFill(_loadingImage->Fill() + Clamp01(_loadSceneOperation->Progress() / FullProgress));
        if (Time().Now() >= _lastTextChanges + ChangeLoadTextDelay) StepDots();
    }
}

void SceneLoaderView::OnLoadDone() { _hasLoadDone = true; }

void SceneLoaderView::Deactivate() {
    Object().SetActive(false);
    _loadSceneOperation.reset();
}

void SceneLoaderView::StepDots() {
    _lastTextChanges = Time().Now();
    _loadingText->SetText("LOADING" + std::string(_currentDots, '.'));
    _currentDots = _currentDots % DotCount + 1;
}

}  // namespace tarvelo::shell
