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

private:
    void OnCreate() override;

    void SetState(bool isActive) const;

    engine::Ref<SwitchablePanel> _switchablePanel;
    engine::Ref<engine::Image> _onImage;
    engine::Ref<engine::Image> _offImage;
};

}  // namespace tarvelo::shell
