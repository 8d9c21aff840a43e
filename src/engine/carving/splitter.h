#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/carving/carving.h"
#include "engine/core/component.h"
#include "engine/core/roster.h"

namespace tarvelo::engine {

class CarvableSprite;

/// While enabled, lets whatever a mark has cut loose from the `CarvableSprite` on its object come off, within the
/// frame. The largest island stays, and crumbs vanish.
class Splitter : public Component {
private:
    /// What the islands of its sprite's pixels came to, found ahead for that edition of them and that cell size.
    struct Islands {
        std::uint64_t Edition = 0;
        int CellSize = 0;
        bool IsBroken = false;
        std::vector<Carving> Pieces;
    };

    void OnCreate() override;
    void OnDisable() override;

    void OnModified();
    void SplitIslands();
    bool WillLook() const;

    /// The first split of a frame finds the islands of every split then due, side by side.
    static void FindAhead();

    Ref<CarvableSprite> _sprite;
    Ref<TimedCall> _dueSplit;
    float _checkedRatio = 1;
    RosterSeat _dueSeat;
    bool _isLookedAt = false;  // by the `FindAhead` of its due split
    std::optional<Islands> _found;
};

/// The enabled ones that have a split due.
Roster<Splitter>& DueSplits();

}  // namespace tarvelo::engine
