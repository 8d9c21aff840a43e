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

// Work comes in bursts, such as the marks of a blast a few microseconds apart: a thread that has just worked stays
// awake this long for more before it sleeps, as waking one takes longer than a piece.
constexpr std::chrono::microseconds AwakeTime{300};
constexpr int PausesBetweenLooks = 64;

constexpr int RoundBits = 32;
constexpr std::uint64_t IndexMask = (std::uint64_t{1} << RoundBits) - 1;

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
    const Post post{_round.load(std::memory_order_relaxed) + 1, piece, context, count};
    const std::uint64_t version = _version.load(std::memory_order_relaxed);
    _version.store(version + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    _postRound.store(post.Round, std::memory_order_relaxed);
    _postWork.store(post.Work, std::memory_order_relaxed);
    _postContext.store(post.Context, std::memory_order_relaxed);
    _postCount.store(post.Count, std::memory_order_relaxed);
    _done = 0;
    _cursor = std::uint64_t{post.Round} << RoundBits;
    _version.store(version + 2, std::memory_order_release);
    _round = post.Round;
    // A thread going to sleep either sees the new round or is counted here; the lock makes sure that it is already
    // waiting when woken.
    if (_asleep > 0) {
        { const std::scoped_lock lock(_lock); }
        _posted.notify_all();
    }
    Work(post);
    // The last pieces are a few microseconds away.
    while (_done < count) Pause();
}

Workers::Post Workers::LastPost() const {
    while (true) {
        const std::uint64_t version = _version.load(std::memory_order_acquire);
        if (version % 2 == 1) {
            Pause();
            continue;
        }
        const Post post{_postRound.load(std::memory_order_relaxed), _postWork.load(std::memory_order_relaxed),
                        _postContext.load(std::memory_order_relaxed), _postCount.load(std::memory_order_relaxed)};
        std::atomic_thread_fence(std::memory_order_acquire);
        if (_version.load(std::memory_order_relaxed) == version) return post;
    }
}

void Workers::Serve() {
    std::uint32_t seen = 0;
    while (true) {
        WaitAwake(seen);
        if (_round == seen && !_isStopping) {
            std::unique_lock lock(_lock);
            ++_asleep;
            _posted.wait(lock, [&] { return _isStopping || _round != seen; });
            --_asleep;
        }
        if (_isStopping) return;
        const Post post = LastPost();
        seen = post.Round;
        Work(post);
    }
}

void Workers::WaitAwake(std::uint32_t seen) const {
    const auto until = std::chrono::steady_clock::now() + AwakeTime;
    while (_round == seen && !_isStopping && std::chrono::steady_clock::now() < until) {
        for (int i = 0; i < PausesBetweenLooks; ++i) Pause();
    }
}

void Workers::Work(const Post& post) {
    // A piece is taken only while its post is the last: the round travels with the index.
    std::uint64_t cursor = _cursor;
    while (true) {
        const std::uint64_t index = cursor & IndexMask;
        if (cursor >> RoundBits != post.Round || index >= post.Count) return;
        if (!_cursor.compare_exchange_weak(cursor, cursor + 1)) continue;
        post.Work(post.Context, index);
        ++_done;
        cursor = _cursor;
    }
}

}  // namespace tarvelo::engine
