#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::services {

/// The menu's window of the offers that are unlocked. Closing it brings the other offers back.
class PurchasedEventsWindow : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::CanvasGroup> offersGroup);

    void Open();
    void Close();
    void Add(engine::GameObject& tile);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::CanvasGroup> _eventCanvasGroup;
};

}  // namespace tarvelo::services
