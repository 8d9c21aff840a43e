/*
 * Binds the world canvas's parts and, on each fixed step, decides whether a screen image is
 * enabled. WorldUiDetector turns the pointer into a world point, casts a ray from it against one
 * layer and enables the image only when nothing is hit.
 */
#include "modes/grimhold/hud/wui_presenter.h"

#include "engine/input/input_state.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "modes/grimhold/shop/shop.h"
#include "modes/grimhold/shop/unlockable_weapon_shop.h"

namespace tarvelo::grimhold {

using namespace engine;

void WUIPresenter::Describe(Fields& fields) {
    fields.Required("popupMenu", _popupMenu);
    fields.Required("weaponView", _weaponView);
    fields.Optional("worldArrow", _worldArrow);
}

void WorldUiDetector::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Optional("raycastDistance", _raycastDistance);
    fields.Required("layer", _layer);
    fields.Optional("direction", _direction);
}

void WorldUiDetector::OnFixedUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera or an image the step ends here.
    if (!camera || !_image) return;
    _worldMousePosition = camera->ScreenToWorld(Input().PointerPosition());
    const bool overWorldUi = Physics().Raycast(_worldMousePosition, _direction, _raycastDistance, {_layer}).has_value();
    // Set anew on each step, so the image comes back on the first step without a hit.
    _image->SetEnabled(!overWorldUi);
}

}  // namespace tarvelo::grimhold
