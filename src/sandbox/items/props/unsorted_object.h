#pragma once

#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

/// Wraps any entity, so that the library's last category can offer it.
class UnsortedObject : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

private:
    engine::Ref<TarveloEntity> _entity;
};

}  // namespace tarvelo::sandbox
