#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/zorpfling/drones/ragdoll_type.h"
#include "shell/progress/minigame_data.h"

namespace tarvelo::zorpfling {

class IHUDZorpflingPresenter;
class ISoundMaster;
class ZorpEnemyPresenter;
class ZorpMaterialPresenter;

/// A level as the sling and the toilets know it.
class IZorpLevelPresenter {
public:
    virtual ~IZorpLevelPresenter() = default;

    /// The drones, in the order they are thrown.
    virtual const std::vector<RagdollType>& Types() const = 0;
    virtual void OnEnemyDied(ZorpEnemyPresenter& enemy) = 0;
};

/// The top of a level: its toilets, its blocks and its drones. The toilets and blocks it does not list are left
/// unwired.
class ZorpLevelPresenter : public engine::Component, public IZorpLevelPresenter {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IHUDZorpflingPresenter* hud, const shell::ZorpflingData* data, ISoundMaster& soundMaster);

    const std::vector<RagdollType>& Types() const override { return _targetTypes; }
    void OnEnemyDied(ZorpEnemyPresenter& enemy) override;

private:
    std::vector<engine::Ref<ZorpEnemyPresenter>> _zorpEnemies;  // those alive
    std::vector<engine::Ref<ZorpMaterialPresenter>> _environments;
    std::vector<RagdollType> _targetTypes;
    IHUDZorpflingPresenter* _hud = nullptr;
    shell::ZorpflingData _data;
    bool _gameIsEnd = false;
};

}  // namespace tarvelo::zorpfling
