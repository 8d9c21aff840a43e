/*
 * Starts the desktop game: reads the command line, builds the engine's options from it and hands
 * over to `RunOnDesktop`, with failures reported on stderr.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/modules.h"
#include "app/screen_size.h"
#include "engine/os/desktop.h"
#include "engine/os/paths.h"

int main(int argc, char** argv) {
    using namespace tarvelo;

    std::string dataDirectory;
    std::string size = "1280x720";
    bool isFullscreen = false;

    CLI::App arguments("Tarvelo, a ragdoll physics sandbox with mini-games.");
    arguments.add_option("--data-dir", dataDirectory, "Keep saves here instead of in your user data directory");
    arguments.add_option("--size", size, "The size of the window")->type_name("WxH")->capture_default_str();
    arguments.add_flag("--fullscreen", isFullscreen, "Fill the screen");
    arguments.set_version_flag("--version", "Tarvelo " TARVELO_VERSION);
    // Returns from `main` here after `--help`, `--version` or a bad argument, so nothing below
    // runs then.
    CLI11_PARSE(arguments, argc, argv);

    // The size is parsed inside the `try` too, so `--size big` prints the message of
    // `ParseScreenSize` and exits with 1.
    try {
        const engine::EngineOptions options{
            .ContentFolders = {engine::FindContentFolder()},
            .DataDirectory = dataDirectory.empty() ? engine::UserDataDirectory() : std::filesystem::path(dataDirectory),
            .Seed = std::random_device()(),
            .RegisterComponents = app::RegisterModules,
        };
        engine::RunOnDesktop(options, {"Tarvelo", app::ParseScreenSize(size), isFullscreen}, "shell/menu/art/app-icon");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tarvelo: {}\n", failure.what());
        return 1;
    }
}
