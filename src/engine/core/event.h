#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/ref.h"

namespace tarvelo::engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;

    /// Subscribers belong to one event: a copy starts without any.
    EventBase(const EventBase& /*other*/) {}
    EventBase& operator=(const EventBase& /*other*/) { return *this; }
    ~EventBase();

    /// Ends every subscription of that owner.
    void Unsubscribe(const Tracked* owner) { Remove(owner->Life(), nullptr); }
    void Clear();
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<unsigned char, sizeof(void (EventBase::*)())>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    void Add(Lifetime owner, const MethodKey& key, std::function<void(void*)> call);
    void Remove(Lifetime owner, const MethodKey* key);
    void Raise(void* arguments) const;

private:
    struct Subscribers;

    // Shared with a raise in progress, which may outlive the event.
    std::shared_ptr<Subscribers> _subscribers;
};

/// Calls its subscribers in the order they subscribed. A subscription ends with its owner.
/// During a raise anything may happen: new subscribers wait for the next raise, ended ones are not called.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Unsubscribe;

    /// `handler` is a function or a method of the owner. It may take the event's arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(TrackedOf(*owner).Life(), KeyOf(handler), Unpacking(std::bind_front(handler, owner)));
        } else {
            Add(TrackedOf(*owner).Life(), {}, Unpacking(std::move(handler)));
        }
    }

    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        const MethodKey key = KeyOf(method);
        Remove(TrackedOf(*owner).Life(), &key);
    }

    void operator()(Args... arguments) const {
        std::tuple<Args&...> packed(arguments...);
        Raise(&packed);
    }

private:
    template <class Function>
    static auto Unpacking(Function function) {
        return [function = std::move(function)]([[maybe_unused]] void* packed) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                std::apply(function, *static_cast<std::tuple<Args&...>*>(packed));
            } else {
                function();
            }
        };
    }
};

}  // namespace tarvelo::engine
