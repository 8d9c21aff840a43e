#include "engine/core/workers.h"

#include <algorithm>

namespace tarvelo::engine {

namespace {

// Beyond this many, waking them costs more than the pieces they would take.
constexpr int MostThreads = 7;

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
    {
        const std::scoped_lock lock(_lock);
        _piece = piece;
        _context = context;
        _count = count;
        _next = 0;
        _done = 0;
        _isOpen = true;
        ++_round;
    }
    _posted.notify_all();
    Work();
    std::unique_lock lock(_lock);
    _finished.wait(lock, [this] { return _done == _count && _busy == 0; });
    _isOpen = false;
}

void Workers::Serve() {
    std::size_t seen = 0;
    std::unique_lock lock(_lock);
    while (true) {
        _posted.wait(lock, [&] { return _isStopping || (_isOpen && _round != seen); });
        if (_isStopping) return;
        seen = _round;
        ++_busy;
        lock.unlock();
        Work();
        lock.lock();
        --_busy;
        if (_busy == 0 && _done == _count) _finished.notify_one();
    }
}

void Workers::Work() {
    std::unique_lock lock(_lock);
    while (_next < _count) {
        const std::size_t index = _next++;
        lock.unlock();
        _piece(_context, index);
        lock.lock();
        ++_done;
    }
}

}  // namespace tarvelo::engine
