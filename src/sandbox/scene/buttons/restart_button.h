#pragma once

#include "sandbox/scene/buttons/scaled_button.h"

namespace tarvelo::sandbox {

class IReloader;

/// Starts the level again. It can be pressed once.
class RestartButton : public ScaledButton {
public:
    using ScaledButton::Construct;
    void Construct(AudioSystem& audioSystem, IReloader& reloader);
    void OnClickButton() override;

private:
    engine::Ref<IReloader> _reloader;
};

}  // namespace tarvelo::sandbox
