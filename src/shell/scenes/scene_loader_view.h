#pragma once

#include <optional>

#include "engine/content/scene_manager.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// The screen that covers a scene load: a bar, and a text whose dots step. Only the loader drives it.
class SceneLoaderView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Activate(engine::SceneLoad operation);
    void UpdateValue();
    void OnLoadDone();
    void Deactivate();

private:
    void StepDots();

    engine::Ref<engine::Label> _loadingText;
    engine::Ref<engine::Image> _loadingImage;
    std::optional<engine::SceneLoad> _loadSceneOperation;
    double _lastTextChanges = 0;  // game time
    int _currentDots = 1;
    bool _hasLoadDone = false;
};

}  // namespace tarvelo::shell
