#pragma once

#include "engine/render/renderer.h"

namespace tarvelo::engine {

class RectTransform;

/// A renderer that fills its object's rectangle; `Color` and `Alpha` are the renderer's.
/// With `blocksRays` it is hit by the UI ray cast however transparent it is. Unless its object has a layer of its own,
/// it is put on the interface's.
class Graphic : public Renderer {
public:
    static constexpr int UiLayer = 5;

    void Describe(Fields& fields) override;

    RectTransform& Frame() const;

    bool BlocksRays() const { return _blocksRays; }
    void SetBlocksRays(bool blocksRays) { _blocksRays = blocksRays; }

protected:
    explicit Graphic(bool blocksRays) : _blocksRays(blocksRays) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _blocksRays;
    mutable Ref<RectTransform> _frame;
    RosterSeat _raySeat;
};

}  // namespace tarvelo::engine
