#pragma once

#include <functional>

#include "shell/screens/screen.h"

namespace tarvelo::engine {
class Button;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {

class LinkLockData;

/// Counts a lock's time down in game time, lifts the lock at zero and then offers to claim the item.
/// Hiding it stops the count. Content binds the claim button to `YesPress`.
class LinkUnlockedWindow : public shell::Screen {
public:
    void Describe(engine::Fields& fields) override;

    void Show(LinkLockData& data, std::function<void()> yesAction);
    void Activate() override;
    void Deactivate() override;

private:
    void Tick();
    void YesPress();
    void ShowTime();
    void SetClaimable(bool isClaimable);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _timer;
    engine::Ref<engine::Label> _claim;

    float _startTime = 0;
    float _time = 0;
    engine::Ref<LinkLockData> _data;
    std::function<void()> _yesAction;
};

}  // namespace tarvelo::services
