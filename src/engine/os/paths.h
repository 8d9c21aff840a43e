#pragma once

#include <filesystem>

namespace tarvelo::engine {

/// The content that belongs to this executable: beside it in a build, or under share/ once installed.
/// Throws when there is none.
std::filesystem::path FindContentFolder();

std::filesystem::path UserDataDirectory();

/// A new, empty folder that is removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace tarvelo::engine
