#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

/// Lets plain objects run routines on a component.
class ICoroutine {
public:
    virtual ~ICoroutine() = default;

    virtual engine::Ref<engine::Coroutine> StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(engine::Ref<engine::Coroutine> coroutine) = 0;
};

/// A `Base` component that is an `ICoroutine` by running the routines on itself.
template <class Base = engine::Component>
class CoroutineHost : public Base, public ICoroutine {
public:
    engine::Ref<engine::Coroutine> StartCoroutine(engine::Routine routine) final {
        return Base::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(engine::Ref<engine::Coroutine> coroutine) final { Base::StopCoroutine(coroutine); }
};

}  // namespace tarvelo::shell
