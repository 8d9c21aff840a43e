/*
 * The common base of the throwables, whose kind Factory matches when it sorts the templates.
 * Construct comes first, then Throw or ThrowBack.
 */
#pragma once

#include "engine/core/math.h"
#include "modes/tolvern/scene/tolvern_kinds.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/typed_entity.h"

namespace tarvelo::tolvern {

class CompositeRootTolvern;

/// Something the figure throws.
class BaseObjecPresenter : public shell::CoroutineHost<shell::typed::Entity<TolvernObjectType>> {
public:
    virtual void Construct(CompositeRootTolvern& compositeRoot);
    // Does nothing unless a derived class overrides it, and the same goes for ThrowBack.
    virtual void Throw(engine::Vec2 /*position*/) {}
    virtual void ThrowBack() {}

protected:
    // Empty until Construct; an override of Construct has to call the base one or set this itself.
    engine::Ref<CompositeRootTolvern> CompositeRoot;
};

}  // namespace tarvelo::tolvern
