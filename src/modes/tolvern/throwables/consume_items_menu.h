/*
 * Declares a HUD button that counts one kind of throwable and the menu that carries the one taken.
 * The button knows the menu only through IConsumeItemsMenu, and gets it together with its count.
 * The menu keeps the taken item until ResetItems, and learns of moves and drops from the input it
 * is constructed with.
 */
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/control.h"
#include "modes/tolvern/scene/interfaces.h"

namespace tarvelo::engine {
class Camera;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class IInputRoot;
}

namespace tarvelo::tolvern {

/// A throwable's button, with how many are left. A press takes one, whatever the drag then does.
class CustomButton : public engine::Control {
public:
    CustomButton() : engine::Control(3) {}

    void Describe(engine::Fields& fields) override;
    // May be called again for a new count, which replaces the old one and is not added to it.
    void Construct(IConsumeItemsMenu& consumeItemsMenu, int count);

    TolvernObjectType Type() const { return _type; }
    int Count() const { return _count; }

private:
    void OnPointerDown(const engine::Pointer& pointer) override;
    void ShowCount() const;

    engine::Ref<engine::Image> _movableIcon;
    engine::Ref<engine::Label> _countText;
    // Empty until Construct, and a press takes nothing while it is.
    engine::Ref<IConsumeItemsMenu> _consumeItemsMenu;
    int _count = 0;
    TolvernObjectType _type = TolvernObjectType::None;
};

/// The throwables on the HUD: the one taken follows the finger, and is thrown where the finger is lifted.
class ConsumeItemsMenu : public engine::Tracked, public IConsumeItemsMenu {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Camera> camera, shell::IInputRoot& input, IPlayer& player);
    void SetGrenadesCount(const std::vector<GrenadeCountData>& data);

    void OnItemDragged(TolvernObjectType type, engine::Ref<engine::Image> image) override;
    // True from the start of a drag until ResetItems; OnItemDragged alone does not set it.
    bool ItemDragging() const override { return _itemDragging; }
    void ResetItems();

    const std::vector<engine::Ref<CustomButton>>& Buttons() const { return _buttons; }
    engine::Ref<engine::Image> CurrentItem() const { return _currentItem; }

private:
    void OnDragStarted(engine::Vec2 position);
    void OnDragged(engine::Vec2 delta);
    void OnDropped(engine::Vec2 position);
    void PlaceIcon(engine::Vec2 screenPoint) const;

    std::vector<engine::Ref<CustomButton>> _buttons;
    // Not owned, like _player: both have to outlive the menu's use of them.
    shell::IInputRoot* _input = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Image> _currentItem;
    IPlayer* _player = nullptr;
    // None means nothing is carried; set and cleared together with _currentItem.
    TolvernObjectType _currentType = TolvernObjectType::None;
    bool _itemDragging = false;
};

}  // namespace tarvelo::tolvern
