#pragma once

#include <functional>

#include "engine/core/roster.h"

namespace tarvelo::engine {

/// A roster used as a queue: each member leaves just before it is dealt with, and may cause others to join.
template <class T, class Work>
void Drain(Roster<T>& queue, RosterSeat T::*seat, Work work) {
    while (queue.Size() > 0) {
        queue.ForEach([&](T& member) {
            queue.Leave(member.*seat);
            std::invoke(work, member);
        });
    }
}

}  // namespace tarvelo::engine
