#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// The menu's window of short previews. Its `player` goes round the `clips` for ever, on real time.
class AdsPreviewPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Routine RotateClips();

    engine::Ref<engine::Button> _open;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Animator> _player;
    std::vector<std::string> _clips;
    float _waitTime = 2;
};

}  // namespace tarvelo::shell
