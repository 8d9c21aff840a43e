#pragma once

#include <optional>
#include <vector>

#include "engine/content/template.h"
#include "modes/drumfire/scene/fraction.h"

namespace tarvelo::drumfire {

/// The entities that a level is made of: the scene's own, and the templates of those it makes.
class IEntityContaier {
public:
    virtual ~IEntityContaier() = default;

    /// The first entry, in order, that is a `T` or derives from one; empty when there is none.
    template <class T>
    engine::Ref<T> GetFirstEntity() const {
        for (const engine::Ref<FractionEntity>& entity : Entities()) {
            if (const engine::Ref<T> found = entity.As<T>()) return found;
        }
        return nullptr;
    }

private:
    virtual std::vector<engine::Ref<FractionEntity>> Entities() const = 0;
};

/// One entry: a presenter in the scene, or the template of one.
struct EntityEntry {
    engine::Ref<FractionEntity> Entity;
    engine::Template<FractionEntity> Prefab;

    void Describe(engine::Fields& fields) {
        fields.Optional("entity", Entity);
        fields.Optional("prefab", Prefab);
    }
};

class EntityContainer : public IEntityContaier {
public:
    void Describe(engine::Fields& fields) { fields.Required("entities", _entities); }

private:
    std::vector<engine::Ref<FractionEntity>> Entities() const override;

    std::vector<EntityEntry> _entities;
};

}  // namespace tarvelo::drumfire
