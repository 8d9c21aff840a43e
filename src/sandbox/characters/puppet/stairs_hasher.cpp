/*
 * Keeps a list of the stairs that the puppet touches, and sets its gravity by whether that list is
 * empty. This is worked out again after each change of the list, and when the puppet reports an
 * active state or a landing.
 */
#include "sandbox/characters/puppet/stairs_hasher.h"

#include "engine/content/fields.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"

namespace tarvelo::sandbox {

using namespace engine;

void StairsHasher::Describe(Fields& fields) { fields.Required("puppetMaster2D", _puppetMaster2D); }

void StairsHasher::OnStart() {
    _puppetMaster2D->OnActiveState.Subscribe(this, &StairsHasher::UpdateGravityState);
    _puppetMaster2D->OnLanding.Subscribe(this, &StairsHasher::UpdateGravityState);
}

void StairsHasher::AddStair(Ref<Stair> stair) {
    _stairs.push_back(stair);
    UpdateGravityState();
}

// Erases one entry, so a stair that was added twice must be removed twice. With two stairs listed,
// leaving one keeps the puppet weightless.
void StairsHasher::RemoveStair(Ref<Stair> stair) {
    if (const auto listed = std::ranges::find(_stairs, stair); listed != _stairs.end()) _stairs.erase(listed);
    UpdateGravityState();
}

void StairsHasher::UpdateGravityState() {
    if (_stairs.empty()) {
        _puppetMaster2D->NormalGravity();
    } else {
        _puppetMaster2D->ZeroGravity();
    }
}

}  // namespace tarvelo::sandbox
