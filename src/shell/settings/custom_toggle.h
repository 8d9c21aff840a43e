#pragma once

#include "engine/ui/toggle.h"

namespace tarvelo::engine {
class Image;
}

namespace tarvelo::shell {

class SwitchablePanel;

/// A toggle that shows its state by a panel and one of two images. Without all three its look does not change.
class CustomToggle : public engine::Toggle {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<shell::SwitchablePanel> SwitchablePanel() const { return _switchablePanel; }
    engine::Ref<engine::Image> OnImage() const { return _onImage; }
    engine::Ref<engine::Image> OffImage() const { return _offImage; }

    // These show from the next change of state on.
    void SetSwitchablePanel(engine::Ref<shell::SwitchablePanel> panel) { _switchablePanel = panel; }
    void SetOnButtonImage(engine::Ref<engine::Image> image) { _onImage = image; }
    void SetOffButtonImage(engine::Ref<engine::Image> image) { _offImage = image; }

private:
    void OnCreate() override;

    void SetState(bool isActive) const;

    engine::Ref<shell::SwitchablePanel> _switchablePanel;
    engine::Ref<engine::Image> _onImage;
    engine::Ref<engine::Image> _offImage;
};

}  // namespace tarvelo::shell
