#pragma once

#include "engine/content/template.h"
#include "sandbox/scene/collectables/collectables_type.h"
#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::sandbox {

class BaseCollectable;
class CollectableElementUI;
class SignalBus;

/// The HUD's row of slots. It opens with its first slot, and makes way for the result windows.
class CollectablesPanelUI : public BaseWindow {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(SignalBus& signalBus);

    void AddCollectable(const BaseCollectable& collectable);

    /// The first free slot of that type, if there is one.
    engine::Ref<CollectableElementUI> GetNextCollectable(CollectablesType type) const;

private:
    engine::Template<CollectableElementUI> _collectableUIPrefab;
    engine::Ref<engine::GameObject> _collectableElementParent;

    std::vector<engine::Ref<CollectableElementUI>> _collectableElementUis;
};

}  // namespace tarvelo::sandbox
