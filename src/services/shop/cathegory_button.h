/*
 * A tab joins a category to a button and a frame; its owner passes in a click callback and decides
 * which tab looks chosen.
 */
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "services/shop/cathegory_type.h"

namespace tarvelo::engine {
class Button;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::services {

/// One of the shop's tabs.
class CathegoryButton : public engine::Component {
public:
    services::CathegoryType CathegoryType = services::CathegoryType::All;

    void Describe(engine::Fields& fields) override;
    // The callback receives this tab, so one handler can serve several tabs.
    void Construct(std::function<void(CathegoryButton&)> onClick);

    void SetChosen(bool isChosen);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _frameImage;
};

}  // namespace tarvelo::services
