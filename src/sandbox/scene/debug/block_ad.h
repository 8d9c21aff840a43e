#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Holds the designer's wish for a scene without ads. A second one destroys its own object.
class BlockAd : public engine::Component {
public:
    /// Empty in a scene without any.
    static engine::Ref<BlockAd> Instance();

    void Describe(engine::Fields& fields) override;

    bool IsAdBlock() const { return _blockAd; }

private:
    void OnCreate() override;

    bool _blockAd = false;
};

}  // namespace tarvelo::sandbox
