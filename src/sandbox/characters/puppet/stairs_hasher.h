#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class PuppetMaster2D;
class Stair;

/// Keeps a puppet weightless for as long as it touches any stairs, so that vertical input climbs.
class StairsHasher : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void AddStair(engine::Ref<Stair> stair);
    void RemoveStair(engine::Ref<Stair> stair);
    void UpdateGravityState();

private:
    void OnStart() override;

    engine::Ref<PuppetMaster2D> _puppetMaster2D;
    std::vector<engine::Ref<Stair>> _stairs;
};

}  // namespace tarvelo::sandbox
