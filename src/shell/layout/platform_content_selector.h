#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

/// Shows `androidRoot` on Android and `iosRoot` everywhere else. Either may be absent.
class PlatformContentSelector : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<engine::GameObject> _iosRoot;
    engine::Ref<engine::GameObject> _androidRoot;
};

}  // namespace tarvelo::shell
