#include "engine/core/workers.h"

#include <algorithm>
#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvelo::engine {

namespace {

// Beyond this many, waking them costs more than the pieces they would take.
constexpr int MostThreads = 7;

// Work comes in bursts, such as the marks of a blast, a few microseconds apart: a thread that has just worked stays
// awake this long for more before it sleeps, as waking one takes longer than a piece.
constexpr std::chrono::microseconds AwakeTime{300};

void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#endif
}

}  // namespace

Workers::~Workers() {
    {
        const std::scoped_lock lock(_lock);
        _isStopping = true;
    }
    _posted.notify_all();
    _threads.clear();
}

int Workers::ForThisMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, MostThreads);
}

void Workers::Run(std::size_t count, Piece piece, void* context) {
    while (std::ssize(_threads) < _threadCount) _threads.emplace_back([this] { Serve(); });
    bool wakes = false;
    {
        const std::scoped_lock lock(_lock);
        _piece = piece;
        _context = context;
        _count = count;
        _next = 0;
        _done = 0;
        ++_round;
        wakes = _asleep > 0;
    }
    if (wakes) _posted.notify_all();
    Work();
    // The last pieces are a few microseconds away.
    while (_done < count || _busy > 0) Pause();
}

void Workers::Serve() {
    std::size_t seen = 0;
    while (true) {
        WaitAwake(seen);
        std::unique_lock lock(_lock);
        ++_asleep;
        _posted.wait(lock, [&] { return _isStopping || _round != seen; });
        --_asleep;
        if (_isStopping) return;
        seen = _round;
        ++_busy;
        lock.unlock();
        Work();
        --_busy;
    }
}

void Workers::WaitAwake(std::size_t seen) const {
    const auto until = std::chrono::steady_clock::now() + AwakeTime;
    while (_round == seen && !_isStopping && std::chrono::steady_clock::now() < until) Pause();
}

void Workers::Work() {
    std::unique_lock lock(_lock);
    while (_next < _count) {
        const std::size_t index = _next++;
        const Piece piece = _piece;
        void* const context = _context;
        lock.unlock();
        piece(context, index);
        ++_done;
        lock.lock();
    }
}

}  // namespace tarvelo::engine
