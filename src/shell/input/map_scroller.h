#pragma once

#include "shell/input/scroll_root.h"

namespace tarvelo::shell {

class IScrollInput;

class IMapScroller : public IScrollRoot {
public:
    /// Stops or resumes panning and zooming. A glide goes on regardless.
    virtual void SetActive(bool isActive) = 0;
};

/// Feeds a scene's input to a `ScrollRoot`.
class MapScroller : public engine::Tracked, public IMapScroller {
public:
    MapScroller(ScrollRoot scrollRoot, IScrollInput& input);

    /// For good.
    void StopListening();

    void SetActive(bool isActive) override { _scrollRoot.SetActive(isActive); }
    void OnEndedClick(engine::Vec2 position) override { _scrollRoot.OnEndedClick(position); }
    void OnMoving(engine::Vec2 delta) override { _scrollRoot.OnMoving(delta); }
    void OnStartedClick(engine::Vec2 position) override { _scrollRoot.OnStartedClick(position); }
    void OnZooming(float delta) override { _scrollRoot.OnZooming(delta); }
    void Tick() override { _scrollRoot.Tick(); }

private:
    ScrollRoot _scrollRoot;
    engine::Ref<IScrollInput> _currentInput;
};

}  // namespace tarvelo::shell
