#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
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

    void Run(std::size_t count, Piece piece, void* context);
    void Serve();
    /// Returns once work is posted after `seen`, once stopping, or after a while without either.
    void WaitAwake(std::size_t seen) const;
    /// Takes pieces until none are left.
    void Work();

    int _threadCount;
    std::vector<std::jthread> _threads;

    std::mutex _lock;
    std::condition_variable _posted;
    std::atomic<bool> _isStopping = false;
    std::atomic<std::size_t> _round = 0;  // counts the work posted, and changes under `_lock`
    int _asleep = 0;                      // under `_lock`
    std::atomic<int> _busy = 0;           // threads that have joined the work
    std::atomic<std::size_t> _done = 0;

    // The work posted last, under `_lock`.
    Piece _piece = nullptr;
    void* _context = nullptr;
    std::size_t _count = 0;
    std::size_t _next = 0;
};

/// The engine's.
Workers& WorkerThreads();

}  // namespace tarvelo::engine
