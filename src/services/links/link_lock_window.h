#pragma once

#include <functional>

#include "shell/screens/screen.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {

class LinkLockData;

/// Says what lifts a lock. If that is a scene it asks whether to go there; otherwise it only has OK.
/// Content binds the buttons to `YesPress` and `Deactivate`.
class LinkLockWindow : public shell::Screen {
public:
    void Describe(engine::Fields& fields) override;
    void Show(const LinkLockData& data, std::function<void()> yesAction);

private:
    void YesPress();

    engine::Ref<engine::GameObject> _ok;
    engine::Ref<engine::GameObject> _yes;
    engine::Ref<engine::GameObject> _no;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _description;
    std::function<void()> _yesAction;
};

}  // namespace tarvelo::services
