#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace tarvelo::engine {
namespace {

// One table for the process, not for each engine: a static `Ref` must be able to find out that its engine is gone.
struct Slots {
    std::deque<std::uint64_t> Generations;
    std::vector<std::uint64_t*> Free;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        _life._slot = &slots.Generations.emplace_back();
    } else {
        _life._slot = slots.Free.back();
        slots.Free.pop_back();
    }
    _life._generation = *_life._slot;
}

void Tracked::Expire() {
    if (!_life.IsAlive()) return;
    ++*_life._slot;
    AllSlots().Free.push_back(_life._slot);
}

void ThrowEmptyRef() { throw std::logic_error("used a reference that is empty or whose target is gone"); }

void ThrowUntracked() { throw std::logic_error("only a class derived from Tracked can be referred to"); }

}  // namespace tarvelo::engine
