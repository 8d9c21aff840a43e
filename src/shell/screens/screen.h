#pragma once

#include <functional>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {

/// Base of the shell's windows, which are shown by switching their object on.
/// Content can bind `Activate` and `Deactivate`.
class Screen : public engine::Component, public IInitializable, public IActivable {
public:
    /// Runs once, at the next deactivation.
    std::function<void()> OnDeactivationCallback;

    void Describe(engine::Fields& fields) override;

    void Initialize() override {}
    void Activate() override;
    void Deactivate() override;
};

}  // namespace tarvelo::shell
