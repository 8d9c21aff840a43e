/*
 * Lets the player drag a throwable off a HUD button and throw it where the pointer is released. A
 * button's press hands its type and icon to the menu through OnItemDragged; the menu's pointer
 * handlers then show the icon, move it and pass the drop point to the player. The current type is
 * the shared state: while it is None, the handlers do nothing, so the button's press has to reach
 * the menu before the click's start does.
 */
#include "modes/tolvern/throwables/consume_items_menu.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/tolvern/levels/level_config.h"
#include "shell/input/input_root.h"

namespace tarvelo::tolvern {

using namespace engine;

void CustomButton::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("movableIcon", _movableIcon);
    fields.Required("countText", _countText);
    fields.Required("type", _type);
}

void CustomButton::Construct(IConsumeItemsMenu& consumeItemsMenu, int count) {
    _consumeItemsMenu = consumeItemsMenu;
    _count = count;
    ShowCount();
}

void CustomButton::ShowCount() const { _countText->SetText(std::to_string(_count)); }

void CustomButton::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // With one left, a press hands it over and leaves 0; the next press stops here. A button that
    // SetGrenadesCount has not reached has no menu and stops here too.
    if (_count <= 0 || !_consumeItemsMenu) return;
    _consumeItemsMenu->OnItemDragged(_type, _movableIcon);
    _count -= 1;
    ShowCount();
}

void ConsumeItemsMenu::Describe(Fields& fields) { fields.Required("buttons", _buttons); }

void ConsumeItemsMenu::SetGrenadesCount(const std::vector<GrenadeCountData>& data) {
    for (const Ref<CustomButton>& button : _buttons) {
        // The first entry of a type wins: with counts 3 and then 5 for one type, the button gets
        // 3. A button with no entry keeps the count it had.
        for (const GrenadeCountData& entry : data) {
            if (entry.Type != button->Type()) continue;
            button->Construct(*this, entry.Count);
            break;
        }
    }
}

void ConsumeItemsMenu::Construct(Ref<Camera> camera, shell::IInputRoot& input, IPlayer& player) {
    _camera = camera;
    _input = &input;
    _player = &player;
    shell::IInput& pointer = *_input->Input();
    pointer.StartedClick().Subscribe(this, &ConsumeItemsMenu::OnDragStarted);
    pointer.Moving().Subscribe(this, &ConsumeItemsMenu::OnDragged);
    pointer.EndedClick().Subscribe(this, &ConsumeItemsMenu::OnDropped);
}

void ConsumeItemsMenu::OnItemDragged(TolvernObjectType type, Ref<Image> image) {
    _currentItem = image;
    _currentType = type;
}

void ConsumeItemsMenu::PlaceIcon(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::Of(_currentItem->Object());
    _currentItem->Object().SetPosition(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}

void ConsumeItemsMenu::OnDragStarted(Vec2 position) {
    if (_currentType == TolvernObjectType::None || !_currentItem) return;
    _itemDragging = true;
    // The pointer's last place is still the previous press's: the press's own is where the finger is.
    PlaceIcon(position);
    _currentItem->Object().SetActive(true);
}

void ConsumeItemsMenu::OnDragged(Vec2 /*delta*/) {
    if (_currentType == TolvernObjectType::None || !_currentItem) return;
    // Set from the pointer's absolute position, not by adding up deltas, so the icon cannot drift
    // from it over many moves.
    PlaceIcon(_input->Input()->MousePosition());
}

void ConsumeItemsMenu::OnDropped(Vec2 position) {
    if (_currentType == TolvernObjectType::None) return;
    // The camera converts the drop, not the canvas as for the icon, because the throw lands in the
    // game world.
    const Vec2 world = _camera->ScreenToWorld(position);
    _player->ThrowGrenade(_currentType, world);
    if (_currentItem) _currentItem->Object().SetActive(false);
    // Last, since the steps above still read what this clears.
    ResetItems();
}

void ConsumeItemsMenu::ResetItems() {
    _currentType = TolvernObjectType::None;
    _currentItem = nullptr;
    _itemDragging = false;
}

}  // namespace tarvelo::tolvern
