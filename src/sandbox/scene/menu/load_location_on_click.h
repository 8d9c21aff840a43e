#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseButton;
class LocationLoader;

struct LevelConfig;

/// Makes a button put its location in place of the present one.
class LoadLocationOnClick : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(LocationLoader& locationLoader);
    void SetConfig(engine::Config<LevelConfig> location) { _location = location; }

private:
    engine::Ref<BaseButton> _button;
    engine::Config<LevelConfig> _location;
};

}  // namespace tarvelo::sandbox
