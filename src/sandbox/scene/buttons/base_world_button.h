#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"
#include "sandbox/scene/buttons/click_sound.h"

namespace tarvelo::sandbox {

/// A button on a thing that moves. It clicks as the finger comes down, before it can slip away.
class BaseWorldButton : public engine::Component, public engine::IPressListener {
public:
    engine::Event<> OnClick;

    void Describe(engine::Fields& fields) override { _sound.Describe(fields); }
    void Construct(AudioSystem& audioSystem) { _sound.Construct(audioSystem); }

protected:
    virtual void OnClickButton() {
        _sound.Play();
        OnClick();
    }

    void OnPointerDown(const engine::Pointer& /*pointer*/) override { OnClickButton(); }

private:
    ClickSound _sound;
};

}  // namespace tarvelo::sandbox
