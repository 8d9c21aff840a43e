/*
 * Looks up a sprite by background type and shows it on its own object's image. `Initialize` must
 * come first, since it finds that image.
 */
#include "modes/pellix/scene/background_image_setter.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace tarvelo::pellix {

using namespace engine;

void BackgroundImageSetter::Describe(Fields& fields) { fields.Required("imageMapping", _imageMapping); }

void BackgroundImageSetter::Initialize() { _image = Object().GetComponent<Image>(); }

void BackgroundImageSetter::SetImageByType(BackgroundType type) const { _image->SetSprite(_imageMapping.at(type)); }

}  // namespace tarvelo::pellix
