/*
 * Finds the game's content, its folder for user data and temporary space, turning failures into
 * exceptions.
 */
#include "engine/os/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tarvelo::engine {
namespace {

// Takes ownership of a string SDL allocated; null means SDL failed.
std::filesystem::path TakePath(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    if (!owned) throw std::runtime_error(SDL_GetError());
    return owned.get();
}

}  // namespace

std::filesystem::path FindContentFolder() {
    const std::filesystem::path base = TakePath(SDL_GetBasePath());
    // Tried in this order, relative to the executable's folder.
    for (const char* place : {"content", "../share/tarvelo/content"}) {
        if (std::filesystem::is_directory(base / place)) return base / place;
    }
    throw std::runtime_error("cannot find the game's content near " + base.string());
}

std::filesystem::path UserDataDirectory() { return TakePath(SDL_GetPrefPath("", "Tarvelo")); }

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tarvelo-XXXXXX";
    // Replaces the X's in place, so name holds the real path afterwards.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing inside the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tarvelo::engine
