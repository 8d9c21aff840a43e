#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/scoped_count.h"

namespace tarvelo::engine {

/// A member's place in a `Roster`, kept by the member so that it can leave without a search.
class RosterSeat {
public:
    bool IsTaken() const { return _index != None; }

private:
    template <class T>
    friend class Roster;

    static constexpr std::size_t None = ~std::size_t{0};
    std::size_t _index = None;
};

/// The things that a system visits, in the order they joined. They may join and leave during a visit,
/// and must leave before they are deleted.
template <class T>
class Roster {
public:
    void Join(T& member, RosterSeat& seat) {
        if (seat.IsTaken()) return;
        if (_gaps > _entries.size() / 2) CloseGaps();
        seat._index = _entries.size();
        _entries.push_back({&member, &seat});
    }

    void Leave(RosterSeat& seat) {
        if (!seat.IsTaken()) return;
        _entries[seat._index] = {};
        seat._index = RosterSeat::None;
        ++_gaps;
    }

    /// Those who join meanwhile wait for the next visit.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const ScopedCount visiting(_visits);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* member = _entries[i].Member) visit(*member);
        }
    }

    std::size_t Size() const { return _entries.size() - _gaps; }

private:
    struct Entry {
        T* Member = nullptr;
        RosterSeat* Seat = nullptr;
    };

    void CloseGaps() {
        if (_gaps == 0 || _visits > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.Member == nullptr; });
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i].Seat->_index = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _visits = 0;
};

}  // namespace tarvelo::engine
