#pragma once

#include <functional>

#include "engine/core/component.h"

namespace tarvelo::drumfire {

/// The scene's host for the routines of plain objects.
class CoroutineProvider : public engine::Component {
public:
    static engine::Ref<CoroutineProvider> Instance();

    void Construct();
    /// Runs `atEnd` once the routine has ended.
    engine::Ref<engine::Coroutine> Wait(engine::Ref<engine::Coroutine> routine, std::function<void()> atEnd);

private:
    engine::Routine Waiting(engine::Ref<engine::Coroutine> routine, std::function<void()> atEnd);
};

}  // namespace tarvelo::drumfire
