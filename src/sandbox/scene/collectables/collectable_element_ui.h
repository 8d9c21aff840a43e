#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "sandbox/scene/collectables/collectables_type.h"

namespace tarvelo::engine {
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// The slot of one collectable. Its picture is switched off until it is filled.
class CollectableElementUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetSprite(engine::Sprite sprite) const;
    CollectablesType Type() const { return _type; }
    void SetType(CollectablesType type) { _type = type; }

    bool Filled() const { return _filled; }

    /// Takes the slot without showing so yet.
    void MarkFilled() { _filled = true; }
    void Fill();
    void PunchAnimation();

private:
    void OnCreate() override;

    engine::Ref<engine::Image> _visual;
    CollectablesType _type = CollectablesType::None;
    bool _filled = false;
};

}  // namespace tarvelo::sandbox
