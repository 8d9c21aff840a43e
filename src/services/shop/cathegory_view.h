#pragma once

#include "engine/core/component.h"
#include "services/shop/cathegory_type.h"

namespace tarvelo::engine {
class CanvasGroup;
}

namespace tarvelo::services {

/// The page behind one of the shop's tabs.
class CathegoryView : public engine::Component {
public:
    services::CathegoryType CathegoryType = services::CathegoryType::All;
    engine::Ref<engine::GameObject> GeneralContainer;   // for its own cards
    engine::Ref<engine::GameObject> AllItemsContainer;  // on the page of `All`: for those of the other pages

    void Describe(engine::Fields& fields) override;

    void Show();
    void Hide();

private:
    engine::Ref<engine::CanvasGroup> _selfCanvasGroup;
};

}  // namespace tarvelo::services
