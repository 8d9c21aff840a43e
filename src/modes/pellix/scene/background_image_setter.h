#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Image;
}

namespace tarvelo::pellix {

enum class BackgroundType { City, Desert, Hills, Green };

/// Gives the image on its object the backdrop that a level asks for.
class BackgroundImageSetter : public engine::Component, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    /// Throws for a type that `imageMapping` lacks.
    void SetImageByType(BackgroundType type) const;

private:
    std::map<BackgroundType, engine::Sprite> _imageMapping;

    engine::Ref<engine::Image> _image;
};

}  // namespace tarvelo::pellix
