/*
 * Ties a button's click to the loading of one location.
 */
#include "sandbox/scene/menu/load_location_on_click.h"

#include "engine/content/fields.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/levels/location_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

void LoadLocationOnClick::Describe(Fields& fields) { fields.Required("button", _button); }

void LoadLocationOnClick::Construct(LocationLoader& locationLoader) {
    // `_location` is read at the click, through `this`, so SetConfig may come after Construct, as
    // it does for the location cards.
    _button->OnClick.Subscribe(this, [this, loader = Ref(&locationLoader)] { loader->LoadLocation(_location); });
}

}  // namespace tarvelo::sandbox
