#pragma once

#include "engine/content/fields.h"

namespace tarvelo::shell::typed {

template <class Kind>
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual Kind Type() const = 0;
    virtual engine::GameObject& Transform() const = 0;
};

/// Base of the modes' presenters, which tell their kinds apart by a member of the enumeration `Kind`.
template <class Kind>
class Entity : public engine::Component, public IEntity<Kind> {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("type", _type); }

    Kind Type() const override { return _type; }
    engine::GameObject& Transform() const override { return Object(); }

protected:
    Entity() = default;

private:
    Kind _type{};
};

}  // namespace tarvelo::shell::typed
