#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseButton;
class IReloader;

/// Makes a button lead to the location cards. It can be pressed once.
class SceneLoader : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IReloader& reloader);

private:
    void LoadScene() const;

    engine::Ref<BaseButton> _baseButton;
    engine::Ref<IReloader> _reloader;
};

}  // namespace tarvelo::sandbox
