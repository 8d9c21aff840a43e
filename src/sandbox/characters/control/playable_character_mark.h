#pragma once

#include "engine/core/component.h"
#include "sandbox/core/draggable.h"

namespace tarvelo::sandbox {

class BaseCharacter;

/// The arrow over a character, which a tap takes control of. Its collider covers the body as well, so it is also
/// what the hand finds when a weapon is spawned on someone.
class PlayableCharacterMark : public engine::Component, public IDragAndDrop {
public:
    engine::Event<> OnClick;
    bool CanPickUpWeapon = true;

    void Describe(engine::Fields& fields) override;

    /// Ignores taps for a moment, so that a run of spawning taps takes nobody over.
    void Construct();

    engine::Ref<BaseCharacter> Character() const { return _character; }

    /// For that many seconds of real time.
    void BlockClick(float time);

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return _dragAndDropAttribute; }
    void Click() override;
    bool TryBeginDrag(engine::Vec2 /*clickPoint*/) override { return false; }
    bool TryDrag() override { return false; }
    void Drop() override {}

private:
    engine::Ref<BaseCharacter> _character;
    sandbox::DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::OnlyClick;

    double _blockedUntil = 0;
};

}  // namespace tarvelo::sandbox
