#pragma once

namespace tarvelo::pellix {

/// Something that cowers while the laser points at it.
class IFearfulUnit {
public:
    virtual ~IFearfulUnit() = default;

    virtual void PlayIdleAnimation() = 0;
    virtual void PlayFearAnimation() = 0;
};

}  // namespace tarvelo::pellix
