#pragma once

#include <map>
#include <vector>

#include "engine/content/template.h"
#include "modes/zorpfling/drones/ragdoll_type.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::zorpfling {

class ZorpDronPresenter;
class ZorpLevelPresenter;

/// Makes the levels and the drones from their templates.
class IZorpFactory {
public:
    virtual ~IZorpFactory() = default;

    /// The levels of the event, holes in the list included.
    virtual int MaxLevelsCount() const = 0;
    /// Empty, with a logged error, for a level or kind that has no template.
    virtual engine::Ref<ZorpLevelPresenter> Create(int levelIndex) = 0;
    virtual engine::Ref<ZorpDronPresenter> Create(RagdollType type) = 0;
};

class ZorpFactory : public IZorpFactory {
public:
    void Describe(engine::Fields& fields);
    void Construct();
    void SetLevels();
    void SetRagdolls();

    int MaxLevelsCount() const override { return static_cast<int>(_levelPrefabs.size()); }
    engine::Ref<ZorpLevelPresenter> Create(int levelIndex) override;
    engine::Ref<ZorpDronPresenter> Create(RagdollType type) override;

private:
    // An empty entry leaves a hole, so that the others keep their numbers.
    std::vector<engine::Template<ZorpLevelPresenter>> _levelPrefabs;
    std::vector<engine::Template<ZorpDronPresenter>> _dronPrefabs;
    std::map<int, engine::Template<ZorpLevelPresenter>> _levelAssets;
    std::map<RagdollType, engine::Template<ZorpDronPresenter>> _ragdollsAssets;
};

}  // namespace tarvelo::zorpfling
