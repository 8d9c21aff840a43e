#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {

class Painter;
class RectTransform;

/// While enabled, changes how its object and all under it are drawn and hit on a canvas.
class CanvasFilter : public Component {
public:
    virtual Painter Filtered(const Painter& world) const = 0;
    virtual bool AdmitsRay(Vec2 /*worldPoint*/) const { return true; }
};

/// Fades all under it, and switches its controls and its ray hits. The three are separate: at alpha 0 it still blocks.
/// Fields: `alpha`, `interactable`, `blocksRays`.
class CanvasGroup : public CanvasFilter {
public:
    void Describe(Fields& fields) override;
    Painter Filtered(const Painter& world) const override;
    bool AdmitsRay(Vec2 /*worldPoint*/) const override { return _blocksRays; }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    bool BlocksRays() const { return _blocksRays; }
    void SetBlocksRays(bool blocksRays) { _blocksRays = blocksRays; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRays = true;
};

/// Shows what is under it, and lets it be hit, only inside its rectangle.
class Clip : public CanvasFilter {
public:
    Painter Filtered(const Painter& world) const override;
    bool AdmitsRay(Vec2 worldPoint) const override;

protected:
    void OnCreate() override;

    RectTransform& Viewport() const { return *_viewport; }

private:
    Ref<RectTransform> _viewport;
};

}  // namespace tarvelo::engine
