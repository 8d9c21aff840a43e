#pragma once

#include <optional>

#include "engine/content/scene_manager.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A curtain with a loading bar, on the way to the main menu. Once a load has played its bar to the end, the next
/// curtain that starts fades away.
class SceneTransition : public engine::Component {
public:
    /// Both act on the one that started last.
    static void SwitchToMainScene();
    static void OpenFast();

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void AdvanceBar();
    void AdvanceDots();
    static void OnAnimationOver() { s_shoudPlayAnimation = true; }

    static inline engine::Ref<SceneTransition> s_instance;
    static inline bool s_shoudPlayAnimation = false;

    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::GameObject> _loadingBlock;
    engine::Ref<engine::Label> _loadingText;
    engine::Ref<engine::Image> _loadingImage;
    bool _loadSceneOnStart = false;

    std::optional<engine::SceneLoad> _loadSceneOperation;
    double _lastTextChanges = 0;
    float _fakeProgress = 0;  // seconds
    int _currentDots = 1;
};

}  // namespace tarvelo::sandbox
