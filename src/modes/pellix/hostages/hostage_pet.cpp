/*
 * Hands the audio service on to the linker component; Initialize readies the animator, which
 * starts the idle mood at once.
 */
#include "modes/pellix/hostages/hostage_pet.h"

#include "modes/pellix/sound/pellix_audio.h"

namespace tarvelo::pellix {

using namespace engine;

void HostagePet::Construct(PellixAudioService& audio) const {
    Object().GetComponent<PellixAudioAnimationLinker>()->Construct(audio);
}

void HostagePet::Initialize() {
    _petAnimator = Object().GetComponent<HostagePetAnimator>();
    _petAnimator->Initialize();
}

}  // namespace tarvelo::pellix
