#pragma once

#include <optional>

#include "sandbox/scene/rules/end_listeners.h"

namespace tarvelo::sandbox {

class CollectablesPanelUI;
class FlyIconsFabric;
class LevelUpPanel;
class ObjectAccess;
class RestartButton;
class SceneLoader;
class UIVisual;

struct LevelConfig;
struct LevelServices;

/// The interface that levels add to the sandbox's: the result windows, the collectables panel, and the buttons that
/// restart a level or leave it.
class LevelUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Adds the windows that a location talks to.
    void Construct(LevelServices& services, ObjectAccess& objectAccess);

private:
    void OnLevelLoaded(engine::Config<LevelConfig> config) const;

    engine::Ref<WinWindow> _winWindow;
    engine::Ref<LoseWindow> _loseWindow;
    engine::Ref<LevelUpPanel> _levelUpPanel;
    engine::Ref<CollectablesPanelUI> _collectablesPanel;
    engine::Ref<FlyIconsFabric> _flyIcons;
    engine::Ref<SceneLoader> _levelsButton;
    engine::Ref<RestartButton> _restartButton;
    engine::Ref<UIVisual> _freePlayOnly;
    engine::Ref<UIVisual> _levelsOnly;

    std::optional<WinListener> _winListener;
    std::optional<LoseListener> _loseListener;
};

}  // namespace tarvelo::sandbox
