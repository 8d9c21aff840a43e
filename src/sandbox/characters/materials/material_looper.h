#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class IPhysicleMaterialsHandler;
class PhysicleMaterial;

/// Repeats the touch of a material on a body that stays in it.
class MaterialLooper : public engine::Tracked {
public:
    MaterialLooper(IPhysicleMaterialsHandler& handler, engine::Component& host) : _handler(handler), _host(host) {}

    /// Does nothing while a loop runs. The loop ends with the material.
    void Start(engine::Collider& collider, PhysicleMaterial& material);
    void Stop() { _host.StopCoroutine(_current); }

private:
    engine::Routine Loop(engine::Ref<engine::Collider> collider, engine::Ref<PhysicleMaterial> material);

    IPhysicleMaterialsHandler& _handler;
    engine::Component& _host;
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::sandbox
