#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sandbox/scene/progress/object_access.h"

namespace tarvelo::engine {
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class GameParamFactory;

/// The lock on a library tile: a veil that says which level or price opens it.
class ItemAccess : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(GameParamFactory& gameParamFactory);

    /// Locks the tile.
    void Initialize(const LockedObjectConfig& config);
    void Unlock() { SetUnlocked(true); }
    bool Unlocked() const { return _unlocked; }

    void RedrawConditionByGameParam();

private:
    void SetUnlocked(bool isUnlocked);

    engine::Ref<engine::GameObject> _lockObjectVisual;
    engine::Ref<engine::Label> _conditionText;
    engine::Ref<engine::Label> _conditionPriceText;
    engine::Color _defaultTextColor;
    engine::Color _unavailableColor;

    engine::Ref<GameParamFactory> _gameParamFactory;
    engine::Ref<GameParam> _conditionParam;
    LockedObjectConfig _lockedObjectConfig;
    bool _unlocked = true;
};

}  // namespace tarvelo::sandbox
