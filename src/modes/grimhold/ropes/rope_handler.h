#pragma once

namespace tarvelo::grimhold {

/// The ropes that carry enemies up, shown only while they fight.
class IRopeHandler {
public:
    virtual ~IRopeHandler() = default;
    virtual void TryChangeView(bool isShown) = 0;
};

}  // namespace tarvelo::grimhold
