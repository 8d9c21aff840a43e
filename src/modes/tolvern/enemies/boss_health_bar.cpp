/*
 * Shows health as a filled image and sets its root back to angle zero on every frame while any
 * fill is left.
 */
#include "modes/tolvern/enemies/boss_health_bar.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

void BossHealthBar::Describe(Fields& fields) {
    fields.Required("canvas", _canvas);
    fields.Required("root", _root);
    fields.Required("fill", _fill);
}

void BossHealthBar::Construct(Ref<Camera> /*camera*/, shell::ICoroutine& coroutine) {
    // KeepLevel waits a frame before it first reads the fill, so the fill may be set after the
    // start.
    coroutine.StartCoroutine(KeepLevel());
    _fill->SetFill(1);
}

Routine BossHealthBar::KeepLevel() {
    while (true) {
        co_await NextFrame();
        if (_fill->Fill() <= 0) continue;
        _root->SetAngle(0);
    }
}

void BossHealthBar::OnValueChanged(float currentHealth, float maxHealth) const {
    // 5 of 10 fills half; a maximum of zero empties the bar instead of dividing by it.
    _fill->SetFill(maxHealth == 0 ? 0 : Clamp01(currentHealth / maxHealth));
}

void BossHealthBar::Disable() const { _root->SetActive(false); }

float BossHealthBar::Fill() const { return _fill->Fill(); }

}  // namespace tarvelo::tolvern
