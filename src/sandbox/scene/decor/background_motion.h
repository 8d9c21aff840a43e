#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Covers `parent` with a staggered pattern of copies of `crown`, which scrolls upward without end.
class BackgroundLoop : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Template<> _crown;
    engine::Ref<engine::GameObject> _parent;

    std::vector<engine::Ref<engine::GameObject>> _allCrowns;
};

/// Swells its object to `targetScale` and shrinks it to `startScale`, over and over.
class BackgroundAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    enum class Direction { Growing, Shrinking };

    void OnEnable() override { StartCoroutine(Pulse()); }
    void OnDisable() override { StopAllCoroutines(); }

    engine::Routine Pulse();
    void Step();

    float _startScale = 1;
    float _targetScale = 1;
    float _speed = 0;  // in each of 40 steps a second

    Direction _direction = Direction::Growing;
};

/// Runs `tarveloTextMask` to the left, as an endless marquee.
class MenuIdle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::GameObject> _tarveloTextMask;
};

}  // namespace tarvelo::sandbox
