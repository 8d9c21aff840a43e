#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Canvas;
}

namespace tarvelo::shell {

class CoinsView;
class CompositeMaster;
class LoadSceneButton;

/// One layout of the main menu. It stays hidden until it is constructed.
class MenuCanvasPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeMaster& master);

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<LoadSceneButton> _loadSceneSandBox;
    engine::Ref<LoadSceneButton> _loadSceneKillThem;
    engine::Ref<LoadSceneButton> _loadSceneGrimholdZ;
    engine::Ref<CoinsView> _coinsView;
};

}  // namespace tarvelo::shell
