#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {

class Coroutine;

/// What a routine can `co_await`, besides another routine. Made by the functions below.
class Wait {
public:
    enum class Phase { Frame, FixedStep, EndOfFrame };

    explicit Wait(Phase phase = Phase::Frame) : _phase(phase) {}
    Wait(TimeBase base, double seconds) : _base(base), _until(Time().Now(base) + seconds) {}
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool IsOver(Phase phase) const;
    bool IsOverAlready() const { return _condition && _condition(); }

private:
    Phase _phase = Phase::Frame;
    TimeBase _base = TimeBase::Real;
    double _until = 0;
    std::int64_t _frame = Time().Frame();
    std::function<bool()> _condition;
};

inline Wait NextFrame() { return Wait(); }
inline Wait NextFixedStep() { return Wait(Wait::Phase::FixedStep); }
inline Wait EndOfFrame() { return Wait(Wait::Phase::EndOfFrame); }

/// Game time. Like `RealSeconds`, at least until the next frame.
inline Wait Seconds(double seconds) { return {TimeBase::Game, seconds}; }
inline Wait RealSeconds(double seconds) { return {TimeBase::Real, seconds}; }

/// Asks at once and then every frame. GCC 12 destroys a lambda written inside a `co_await` twice,
/// so let it capture only pointers, references, numbers and `Ref`s.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// Until a routine that was started elsewhere has ended.
inline Wait Finished(Ref<Coroutine> coroutine) {
    return Until([coroutine] { return !coroutine; });
}

/// The return type of a routine: a function that can wait. It does nothing until it is started or awaited.
/// It should take its arguments by value. One that is a method of a `Tracked` ends with that object.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;

        // For a method, the first argument is its object. GCC 12 passes over this if it is constrained.
        template <class First, class... Rest>
        explicit promise_type(First&& first, Rest&&... /*others*/) {
            if constexpr (std::is_convertible_v<decltype(&first), const Tracked*>) Owner = first.Life();
        }

        struct Awaiter {
            bool await_ready() const noexcept { return IsOver; }
            void await_suspend(Handle /*routine*/) const noexcept {}
            void await_resume() const noexcept {}

            bool IsOver;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Awaiter await_transform(Wait wait) {
            Awaited = std::move(wait);
            return {Awaited.IsOverAlready()};
        }
        Awaiter await_transform(Routine inner) {
            Inner = inner.Release();
            return {false};
        }

        std::optional<Lifetime> Owner;
        Wait Awaited;
        Handle Inner;  // taken over by the `Coroutine` as soon as this one has paused
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : _handle(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class Coroutine;

    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }

    Handle _handle;
};

}  // namespace tarvelo::engine
