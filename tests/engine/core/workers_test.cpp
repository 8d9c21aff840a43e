/*
 * Runs Share with several thread and piece counts and notes how often each piece was done and on
 * which thread. The notes are read right after Share returns, without a lock, so the tests rely on
 * Share waiting for all its pieces.
 */
#include "engine/core/workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tarvelo::engine {
namespace {

TEST(Workers, EachPieceIsDoneOnceBeforeTheShareReturnsOnEveryThreadCount) {
    for (const int threads : {0, 1, 3, 7}) {
        SCOPED_TRACE(threads);
        Workers workers(threads);
        for (const std::size_t count : {0, 1, 2, 5, 64, 1000}) {
            std::vector<int> done(count);
            std::vector<std::thread::id> doneOn(count);
            workers.Share(count, [&](std::size_t i) {
                ++done[i];
                doneOn[i] = std::this_thread::get_id();
            });
            EXPECT_EQ(std::ranges::count(done, 1), static_cast<std::ptrdiff_t>(count)) << count;
            // Without threads of its own, Share has to do the pieces on the calling thread.
            if (threads == 0) {
                EXPECT_EQ(std::ranges::count(doneOn, std::this_thread::get_id()), static_cast<std::ptrdiff_t>(count));
            }
        }
    }
}

TEST(Workers, PiecesRunSideBySideAndTheThreadsStopWithTheirOwner) {
    // Each piece waits until all four are under way: on fewer than four threads this would never end.
    std::atomic<int> started = 0;
    {
        Workers workers(3);
        for (int round = 0; round < 50; ++round) {
            started = 0;
            // Three threads and the caller make up the four that the pieces wait for.
            workers.Share(4, [&](std::size_t) {
                ++started;
                while (started < 4) std::this_thread::yield();
            });
            EXPECT_EQ(started, 4);
        }
    }
    Workers unused(5);  // its threads never start
    EXPECT_EQ(unused.ThreadCount(), 5);
    // A negative count is taken as zero.
    EXPECT_EQ(Workers(-2).ThreadCount(), 0);
}

}  // namespace
}  // namespace tarvelo::engine
