#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvelo::engine {

/// A few threads that share out pieces of work which touch nothing in common. The caller works on them too, so with no
/// threads everything runs on it, in order. The threads start with the first work that needs them and stop with it.
class Workers {
public:
    explicit Workers(int threads) : _threadCount(threads < 0 ? 0 : threads) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// As many as the machine's cores allow beside the caller, and no more than pay for themselves.
    static int ForThisMachine();

    int ThreadCount() const { return _threadCount; }

    /// Calls `work(i)` for each `i` below `count`, each once, on any thread, and returns when all are done. The pieces
    /// must not throw, nor touch what another piece touches.
    template <class Work>
    void Share(std::size_t count, Work&& work) {
        if (_threadCount == 0 || count < 2) {
            for (std::size_t i = 0; i < count; ++i) work(i);
            return;
        }
        Run(
            count, [](void* context, std::size_t i) { (*static_cast<Work*>(context))(i); }, &work);
    }

private:
    using Piece = void (*)(void* context, std::size_t index);

    /// What is posted, as the threads see it when they join.
    struct Post {
        std::uint32_t Round = 0;
        Piece Work = nullptr;
        void* Context = nullptr;
        std::size_t Count = 0;
    };

    void Run(std::size_t count, Piece piece, void* context);
    void Serve();
    /// Returns once work is posted after `seen`, once stopping, or after a while without either.
    void WaitAwake(std::uint32_t seen) const;
    /// The last post, read whole without a lock: the threads that are awake join at once, not one by one.
    Post LastPost() const;
    /// Takes the pieces of that post until none are left, or another is posted.
    void Work(const Post& post);

    int _threadCount;
    std::vector<std::jthread> _threads;

    // The post is written between two steps of `_version`, odd while it is being written.
    std::atomic<std::uint64_t> _version = 0;
    std::atomic<std::uint32_t> _postRound = 0;
    std::atomic<Piece> _postWork = nullptr;
    std::atomic<void*> _postContext = nullptr;
    std::atomic<std::size_t> _postCount = 0;

    // Only the threads that have nothing to do go through these, to sleep and to be woken.
    std::mutex _lock;
    std::condition_variable _posted;
    std::atomic<int> _asleep = 0;

    std::atomic<bool> _isStopping = false;
    std::atomic<std::uint32_t> _round = 0;   // of the last post, once it is whole
    std::atomic<std::uint64_t> _cursor = 0;  // the round, and the next piece to take below it
    std::atomic<std::size_t> _done = 0;
};

/// The engine's.
Workers& WorkerThreads();

}  // namespace tarvelo::engine
