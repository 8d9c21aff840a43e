#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/scroll_view.h"

namespace tarvelo::services {

/// Rolls the list of offers along as the menu opens, to show that there are more. A touch stops it.
class EventMenuScroller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    struct ScrollSettings {
        float Deceleration;
        engine::ScrollMovement Movement;
    };

    void OnStart() override;
    void OnUpdate() override;

    engine::Routine Roll();
    void BeginRunUp();
    void Halt();

    engine::Ref<engine::CanvasGroup> _preViewScreen;  // may cover the menu at first
    engine::Ref<engine::ScrollView> _scroll;
    engine::Vec2 _velocity;
    engine::Vec2 _startVelocity;
    float _animDuration = 2;  // seconds of game time

    std::optional<ScrollSettings> _ownSettings;  // the scroll view's, during the run-up
};

}  // namespace tarvelo::services
