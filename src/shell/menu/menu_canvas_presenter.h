#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Button;
class Canvas;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class IIngameEventsCommon;
class IShopDisplay;
class LinkOpen;
}  // namespace tarvelo::services

namespace tarvelo::shell {

class CoinsService;
class CoinsView;
class CompositeMaster;
class LoadSceneButton;

/// One layout of the main menu. It stays hidden until it is constructed.
class MenuCanvasPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeMaster& master);

    /// The last step of opening the menu: shows the balance.
    void Init();

    services::IIngameEventsCommon& IngameEventsPresenter() const { return *_ingameEventsPresenter; }

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<LoadSceneButton> _loadSceneSandBox;
    engine::Ref<LoadSceneButton> _loadSceneKillThem;
    engine::Ref<LoadSceneButton> _loadSceneGrimholdZ;
    engine::Ref<CoinsView> _coinsView;
    std::vector<engine::Ref<services::LinkOpen>> _linkOpens;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<services::IIngameEventsCommon> _ingameEventsPresenter;

    engine::Ref<CoinsService> _coinsService;
    engine::Ref<services::IShopDisplay> _shopDisplay;
};

}  // namespace tarvelo::shell
