#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::shell {

class IEntity {
public:
    virtual ~IEntity() = default;

    virtual const std::vector<engine::Ref<engine::GameObject>>& AllParts() const = 0;
    virtual engine::GameObject& Transform() const = 0;
};

/// A thing in the scene that is made of parts. A press that lands on one does not pan the camera.
class Entity : public engine::Component, public IEntity {
public:
    const std::vector<engine::Ref<engine::GameObject>>& AllParts() const override { return _allParts; }
    engine::GameObject& Transform() const override { return Object(); }

protected:
    Entity() = default;

    void SetAllParts(std::vector<engine::Ref<engine::GameObject>> parts) { _allParts = std::move(parts); }

private:
    std::vector<engine::Ref<engine::GameObject>> _allParts;
};

}  // namespace tarvelo::shell
