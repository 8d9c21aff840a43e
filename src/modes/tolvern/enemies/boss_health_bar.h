#pragma once

#include "engine/core/routine.h"

namespace tarvelo::engine {
class Camera;
class Canvas;
class Fields;
class GameObject;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

/// The bar over an enemy or over one of the boss's heads. It stays level however its owner turns.
class BossHealthBar : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Camera> camera, shell::ICoroutine& coroutine);

    void OnValueChanged(float currentHealth, float maxHealth) const;
    void Disable() const;
    float Fill() const;

private:
    engine::Routine KeepLevel();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Image> _fill;
};

}  // namespace tarvelo::tolvern
