/*
 * Stores an event's subscriptions in order and calls them. Ending one only blanks its owner, so a
 * raise in progress never loses the entry it stands on. Blank entries and those of dead owners are
 * erased later, by an `Add` or `Raise` that finds no raise running.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <list>

#include "engine/core/scoped_count.h"

namespace tarvelo::engine {

struct EventBase::Subscribers {
    struct Entry {
        Lifetime Owner;
        MethodKey Key;
        std::function<void(void*)> Call;
    };

    void DropEnded() {
        if (Raises == 0) Entries.remove_if([](const Entry& entry) { return !entry.Owner.IsAlive(); });
    }

    // A list, because subscribing during a raise must not move the function being called or
    // invalidate the iterator.
    std::list<Entry> Entries;
    int Raises = 0;
};

EventBase::~EventBase() { Clear(); }

void EventBase::Clear() {
    if (!_subscribers) return;
    for (auto& entry : _subscribers->Entries) entry.Owner = {};
}

bool EventBase::HasSubscribers() const {
    return _subscribers &&
           std::ranges::any_of(_subscribers->Entries, [](const auto& entry) { return entry.Owner.IsAlive(); });
}

void EventBase::Add(Lifetime owner, const MethodKey& key, std::function<void(void*)> call) {
    if (!_subscribers) _subscribers = std::make_shared<Subscribers>();
    _subscribers->DropEnded();
    _subscribers->Entries.push_back({owner, key, std::move(call)});
}

// A null key matches every subscription of the owner. A method subscribed twice is ended twice by
// one call.
void EventBase::Remove(Lifetime owner, const MethodKey* key) {
    if (!_subscribers) return;
    for (auto& entry : _subscribers->Entries) {
        if (entry.Owner == owner && (key == nullptr || entry.Key == *key)) entry.Owner = {};
    }
}

void EventBase::Raise(void* arguments) const {
    if (!_subscribers) return;
    // Keeps the entries alive if a callback destroys the event. The destructor blanks them, so the
    // rest are passed over.
    const std::shared_ptr subscribers = _subscribers;
    // Must come before the count goes up, or nothing would ever be dropped here.
    subscribers->DropEnded();

    const ScopedCount raising(subscribers->Raises);
    auto entry = subscribers->Entries.begin();
    // The size is taken once: if the first of 3 subscribers adds a fourth, the loop still ends
    // after 3.
    for (std::size_t left = subscribers->Entries.size(); left > 0; --left, ++entry) {
        if (entry->Owner.IsAlive()) entry->Call(arguments);
    }
}

}  // namespace tarvelo::engine
