#include "engine/storage/files.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvelo::engine
