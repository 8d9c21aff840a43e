#pragma once

#include "sandbox/scene/library/base_data.h"

namespace tarvelo::engine {
class Button;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class LinkLockPanel;
class LinkService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

class GameParamFactory;
class ItemAccess;
struct LockedObjectConfig;

/// A tile of the library.
class Item : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::GameObject> OutlineObject;
    engine::Ref<engine::Button> Button;

    /// Only while it is unlocked.
    engine::Event<Item&> Chosen;

    void Describe(engine::Fields& fields) override;
    void Construct(GameParamFactory& gameParamFactory, services::LinkService& linkService,
                   engine::Config<BaseData> data);

    engine::Config<BaseData> CurrentData() const { return _currentData; }

    void Select() { OutlineObject->SetActive(true); }
    void Deselect() { OutlineObject->SetActive(false); }

    /// Draws the lock and lifts it at once: in the library, everything may be used.
    void CreateUnlockCondition(const LockedObjectConfig& config);

private:
    engine::Ref<engine::Label> _name;
    engine::Ref<ItemAccess> _itemAccess;
    engine::Ref<services::LinkLockPanel> _linkLockPanel;
    engine::Ref<engine::GameObject> _pricePanel;
    engine::Ref<engine::Label> _priceText;
    engine::Config<BaseData> _currentData;
};

}  // namespace tarvelo::sandbox
