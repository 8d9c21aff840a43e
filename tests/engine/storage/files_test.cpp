#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/os/paths.h"

namespace tarvelo::engine {
namespace {

TEST(Files, AFileReplacesTheOldWholeAndMakesTheFoldersItNeeds) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "saves" / "slot" / "progress";
    const std::string bytes("\0written\xff", 9);

    ReplaceFile(file, bytes);
    EXPECT_EQ(ReadFile(file), bytes);
    ReplaceFile(file, "shorter");
    EXPECT_EQ(ReadFile(file), "shorter");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // Where the temporary file cannot be made, the old file stays as it was.
    std::filesystem::create_directory(file.string() + ".tmp");
    std::filesystem::create_directory(file.string() + ".tmp/in the way");
    EXPECT_ANY_THROW(ReplaceFile(file, "lost"));
    EXPECT_EQ(ReadFile(file), "shorter");
}

std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

// The copies that saves replace are let go of on another thread; none may be kept for good, nor any save be lost.
TEST(Files, ManyReplacementsInARowKeepTheLastAndHoldNoOldCopy) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "progress";
    ReplaceFile(file, "first");
    const std::size_t open = OpenDescriptors();

    for (int i = 0; i < 300; ++i) ReplaceFile(file, std::to_string(i));
    EXPECT_EQ(ReadFile(file), "299");

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (OpenDescriptors() > open && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(OpenDescriptors(), open);
}

}  // namespace
}  // namespace tarvelo::engine
