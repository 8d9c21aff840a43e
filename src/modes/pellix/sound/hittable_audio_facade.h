#pragma once

#include "modes/pellix/obstacles/obstacle_types.h"
#include "modes/pellix/sound/pellix_audio.h"

namespace tarvelo::pellix {

/// The sounds of a level's obstacles. What still rolls falls silent with the level.
class HittableAudioFacade : public PellixAudioFacadeBase {
public:
    void HitPlay(RollingShapeType shape) const;
    void CollisionPlay(RollingShapeType shape) const;
    void RollLoopPlay(RollingShapeType shape) const;
    void RollLoopStop(RollingShapeType shape) const;
    void PlayExplosion(ExplosiveType explosive) const;
    void PlayWoodBreak() const { _service->PlaySound(PellixSoundType::BoxCrash); }

private:
    void OnDisable() override;
};

}  // namespace tarvelo::pellix
