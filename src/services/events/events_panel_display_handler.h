#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class Button;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::services {

/// The button that folds the events panel away, with a picture for either state.
class EventPanelDisplayButton {
public:
    engine::Ref<engine::Button> ShowHideButton;

    void Describe(engine::Fields& fields);
    void ShowState(bool isOpen) const;

private:
    engine::Ref<engine::Image> _buttonImage;
    engine::Sprite _openSprite;
    engine::Sprite _closeSprite;
};

/// Slides the events panel down out of the way, and back. Content places it open, even if it starts hidden.
class EventsPanelDisplayHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Only sets what the next press starts from.
    void SetVisible(bool isVisible) { _isVisible = isVisible; }

private:
    void OnStart() override;

    void Toggle();
    void Slide(float seconds);

    engine::Ref<engine::GameObject> _panelTransform;
    EventPanelDisplayButton _panelDisplayButton;
    float _moveAnimationTime = 0;
    float _moveDistance = 0;
    bool _isVisible = true;
    engine::Vec2 _panelOpenLocalPosition;
};

}  // namespace tarvelo::services
