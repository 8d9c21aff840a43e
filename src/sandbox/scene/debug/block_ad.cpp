/*
 * Keeps the first `BlockAd` created in a file-level reference, which `Instance` returns; a later
 * one finds that reference set and removes itself.
 */
#include "sandbox/scene/debug/block_ad.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

Ref<BlockAd> instance;

}  // namespace

Ref<BlockAd> BlockAd::Instance() { return instance; }

void BlockAd::OnCreate() {
    if (instance) {
        Destroy(Object());
    } else {
        instance = this;
    }
}

void BlockAd::Describe(Fields& fields) { fields.Optional("blockAd", _blockAd); }

}  // namespace tarvelo::sandbox
