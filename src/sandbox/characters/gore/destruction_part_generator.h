#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class CarvableSprite;
}

namespace tarvelo::sandbox {

/// The three layers of a body. Meat shows once the skin is hurt, and bone once the meat is;
/// scraps that are cut loose from either fly off and fade.
class DestructionPartGenerator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct();

    /// Uncovers whichever layers should show by now.
    void OnDamaged();

    void EnableAll();
    void DisableAll();

private:
    void OnDamagedSkin();
    void OnDamagedMeat();
    void OnSplit(engine::CarvableSprite& piece) const;

    engine::Ref<engine::CarvableSprite> _destructibleSkin;
    engine::Ref<engine::CarvableSprite> _destructibleMeat;
    engine::Ref<engine::GameObject> _bone;

    int _layer = 0;  // of the scraps
    float _destroyDelay = 3;
    float _destroyDuration = 1;

    bool _damagedSkin = false;  // the meat shows
    bool _damagedMeat = false;  // and so does the bone
    bool _isGone = false;       // nothing is left to uncover, however carved the layers were
};

}  // namespace tarvelo::sandbox
