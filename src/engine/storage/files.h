#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvelo::engine {

/// The bytes of a file of the player's. Throws when it cannot be read, or is far too large to be one of ours.
std::string ReadFile(const std::filesystem::path& file);

/// Writes a temporary file and renames it, so that `file` is whole at every instant. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames the file, if there is one, to `<name>.unreadable`, so that its replacement does not destroy it.
void SetAsideUnreadable(const std::filesystem::path& file);

}  // namespace tarvelo::engine
