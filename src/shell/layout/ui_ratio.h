#pragma once

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class RectTransform;
}

namespace tarvelo::shell {

/// An interface element that a `UIRatioService` above it adapts to the screen: "low" is squarish, "large" is wide.
class UIRatio : public engine::Component, public IInitializable {
public:
    void Initialize() override;
    virtual void Refresh(bool isLow) = 0;

protected:
    engine::Ref<engine::RectTransform> _transform;
};

class UIRatioPosition : public UIRatio {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    engine::Vec2 _lowPosition;
    engine::Vec2 _largePosition;
};

class UIRatioSize : public UIRatio {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    engine::Vec2 _lowSize;
    engine::Vec2 _largeSize;
};

class UIRatioScale : public UIRatio {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    float _lowScale = 0.625F;
    float _largeScale = 1;
};

/// Keeps its rectangle clear of notches and rounded corners, along the axes on which it conforms.
class UISafeArea : public UIRatio {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    bool _isConformX = true;
    bool _isConformY = true;
};

}  // namespace tarvelo::shell
