#pragma once

#include "sandbox/scene/collectables/base_collectable.h"

namespace tarvelo::sandbox {

class CollectablesPanelUI;
class FlyIconsFabric;

/// A collectable whose icons fly to a slot on the HUD.
class TarveloColletables : public BaseCollectable {
public:
    void Describe(engine::Fields& fields) override;

    using BaseCollectable::Construct;
    void Construct(FlyIconsFabric& flyIconsFabric, CollectablesPanelUI& collectablesPanelUI);

private:
    void Collect() override;

    int _flyUICount = 1;
    engine::Ref<FlyIconsFabric> _flyIconsFabric;
    engine::Ref<CollectablesPanelUI> _collectablesPanelUI;
};

}  // namespace tarvelo::sandbox
