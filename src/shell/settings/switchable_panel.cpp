/*
 * Shows one of two states: a single image swaps its sprite, while the labels are two components of
 * which one is enabled at a time. Nothing is set at creation, so the content's look stays until
 * the first switch.
 */
#include "shell/settings/switchable_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarvelo::shell {

using namespace engine;

void SwitchablePanel::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("imagePresetActivate", _imagePresetActivate);
    fields.Required("imagePresetDeactivate", _imagePresetDeactivate);
    fields.Required("textPresetActivate", _textPresetActivate);
    fields.Required("textPresetDeactivate", _textPresetDeactivate);
}

void SwitchablePanel::Show(bool isActive) const {
    _image->SetSprite(isActive ? _imagePresetActivate : _imagePresetDeactivate);
    _textPresetActivate->SetEnabled(isActive);
    _textPresetDeactivate->SetEnabled(!isActive);
}

}  // namespace tarvelo::shell
