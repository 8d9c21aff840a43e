#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// A panel with a picture and a label for each of its two states.
class SwitchablePanel : public engine::Component, public IActivable {
public:
    void Describe(engine::Fields& fields) override;

    void Activate() override { Show(true); }
    void Deactivate() override { Show(false); }

private:
    void Show(bool isActive) const;

    engine::Ref<engine::Image> _image;
    engine::Sprite _imagePresetActivate;
    engine::Sprite _imagePresetDeactivate;
    engine::Ref<engine::Label> _textPresetActivate;
    engine::Ref<engine::Label> _textPresetDeactivate;
};

}  // namespace tarvelo::shell
