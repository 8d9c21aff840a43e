#pragma once

#include "engine/content/config.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseButton;
class DataLoader;
struct LevelConfig;

/// Keeps a location's card shut until another level has been completed.
class CheckLevelAccess : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(DataLoader& dataLoader);

    /// Without a level the card stays as it is.
    void SetCheckConfig(engine::Config<LevelConfig> level);
    void Block() { SetOpen(false); }

private:
    void SetOpen(bool isOpen);

    engine::Ref<engine::GameObject> _blockObject;
    engine::Ref<BaseButton> _baseButton;
    bool _redrawButton = false;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Label> _name;
    engine::Color _ableColor;
    engine::Color _disableColor;
    engine::Color _ableColorText;
    engine::Color _disableColorText;
    engine::Ref<DataLoader> _dataLoader;
};

}  // namespace tarvelo::sandbox
