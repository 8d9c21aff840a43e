#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class CastomLocalizedText;
class CheckLevelAccess;
class DataLoader;
class LoadLocationOnClick;
class LocationLoader;

struct LevelConfig;

/// A level's picture and name on a button that loads it, locked until the level before it has been completed.
class LocationCardUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(LocationLoader& locationLoader, DataLoader& dataLoader);

    void SetNumber(int number) { _number = number; }

    /// `previous` is empty for the first level.
    void SetConfig(engine::Config<LevelConfig> config, engine::Config<LevelConfig> previous);
    void MakeCoomingSoon();

private:
    void UpdateName() const;
    void UpdateCoomingSoon() const;

    engine::Ref<engine::Label> _name;
    bool _setNumberToName = false;
    engine::Ref<CastomLocalizedText> _castomLocalized;
    engine::Ref<LoadLocationOnClick> _loadLocationOnClick;
    engine::Ref<CheckLevelAccess> _checkLevelAccess;
    engine::Ref<engine::Image> _locationImage;
    engine::Sprite _coomingSoonSprite;

    int _number = 0;
    engine::Config<LevelConfig> _levelConfig;
};

}  // namespace tarvelo::sandbox
