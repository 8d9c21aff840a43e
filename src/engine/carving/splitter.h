#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {

class CarvableSprite;

/// While enabled, lets whatever a mark has cut loose from the `CarvableSprite` on its object come off, within the
/// frame. The largest island stays, and crumbs vanish.
class Splitter : public Component {
private:
    void OnCreate() override;

    void OnModified();
    void SplitIslands();

    Ref<CarvableSprite> _sprite;
    Ref<TimedCall> _dueSplit;
    float _checkedRatio = 1;
};

}  // namespace tarvelo::engine
