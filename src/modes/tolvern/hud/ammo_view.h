#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/tolvern/player/player_interfaces.h"

namespace tarvelo::engine {
class Image;
}

namespace tarvelo::tolvern {

/// One round on the HUD; an overlay marks it spent.
class AmmoPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetLoaded(bool isLoaded) const;
    bool IsLoaded() const;

private:
    engine::Ref<engine::Image> _disabledBullet;
};

/// The row of rounds. Those made last are spent last.
class AmmoView : public engine::Tracked, public IAmmoView {
public:
    void Describe(engine::Fields& fields);
    void Construct(int maxValue) override;
    void OnValueChanged(int value, int maxValue) override;

    int LoadedCount() const;
    int Count() const { return static_cast<int>(_ammoPresenters.size()); }

private:
    engine::Template<AmmoPresenter> _ammoPrefab;
    engine::Ref<engine::GameObject> _container;
    std::vector<engine::Ref<AmmoPresenter>> _ammoPresenters;
};

}  // namespace tarvelo::tolvern
