/*
 * Gives the living hostage a single front: it switches the object on and off and passes each mood
 * on to the HostagePetAnimator. Initialize has to run before the first mood, since it sets the
 * reference they go through.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "modes/pellix/hostages/hostage_pet_animator.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

class PellixAudioService;

/// The living form of a hostage.
class HostagePet : public engine::Component, public shell::IInitializable, public shell::IActivable {
public:
    void Construct(PellixAudioService& audio) const;
    void Initialize() override;
    void Activate() override { Object().SetActive(true); }
    void Deactivate() override { Object().SetActive(false); }
    bool IsActive() const { return Object().IsActive(); }

    void PlayIdle() const { _petAnimator->PlayIdle(); }
    void PlayFear() const { _petAnimator->PlayFear(); }
    void PlayLevelCompleted() const { _petAnimator->PlayLevelCompleted(); }
    void PlayLevelFailed() const { _petAnimator->PlayLevelFailed(); }

private:
    // Null until Initialize finds it on the same object.
    engine::Ref<HostagePetAnimator> _petAnimator;
};

}  // namespace tarvelo::pellix
