#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseCollectable;
class CollectablesPanelUI;
class WinWindow;

/// Numbers a level's collectables, and gives each a slot on the HUD and in the win window.
/// Stored records go by these numbers, so a new collectable belongs at the end of the list.
class InitializeCollectables : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CollectablesPanelUI& collectablesPanelUI, WinWindow& winWindow);

private:
    void OnStart() override;

    std::vector<engine::Ref<BaseCollectable>> _baseCollectables;
    engine::Ref<CollectablesPanelUI> _collectablesPanelUI;
    engine::Ref<WinWindow> _winWindow;
};

}  // namespace tarvelo::sandbox
