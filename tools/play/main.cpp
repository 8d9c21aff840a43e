/*
 * Reads the command line, boots a Driver with it, plays at random first if asked to, and then
 * plays the script from a file or standard input. The exit code is 0 only if no command failed and
 * no error was logged.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/screen_size.h"
#include "driver/random_player.h"
#include "driver/script.h"

int main(int argc, char** argv) {
    using namespace tarvelo;

    driver::DriverOptions options;
    std::string size = "1280x720";
    std::string dataDirectory;
    std::vector<std::string> contentFolders;
    std::string scriptFile;
    double randomSeconds = 0;
    bool traceScenes = false;

    CLI::App arguments("Plays Tarvelo by script. The commands are listed in docs/architecture.md.");
    arguments.add_option("--seed", options.Seed, "The seed of the random source")->capture_default_str();
    arguments.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
    arguments.add_option("--data-dir", dataDirectory, "Keep saves here instead of throwing them away");
    // One folder for each --content; otherwise the option, being a list, would also swallow the
    // script's name after it.
    arguments.add_option("--content", contentFolders, "Look here for content first")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    arguments.add_option("--random", randomSeconds, "Before the script, play at random for that many seconds");
    arguments.add_flag("--trace-scenes", traceScenes,
                       "While playing at random, write each scene it comes into and each level, wave or day won");
    arguments.add_option("script", scriptFile, "A command a line; standard input by default")->check(CLI::ExistingFile);
    // Returns from main by itself on a bad argument or --help, before any driver exists.
    CLI11_PARSE(arguments, argc, argv);

    try {
        options.ScreenSize = app::ParseScreenSize(size);
        options.DataDirectory = dataDirectory;
        options.ExtraContent.assign(contentFolders.begin(), contentFolders.end());
        // Goes in last, so the folders from the command line stand ahead of it.
        options.ExtraContent.push_back(driver::FixtureFolder());

        driver::Driver player(options);
        player.Boot();
        if (randomSeconds > 0) {
            // Shares the driver's seed, so that one number sets both.
            driver::RandomPlayer random(player, options.Seed);
            if (traceScenes) random.TraceScenes(std::cerr);
            engine::Guarded(nullptr, [&] { random.Play(randomSeconds); });
        }
        // With no script named this fails to open, which does no harm, as standard input is read
        // instead.
        std::ifstream file(scriptFile);
        return driver::PlayScript(player, scriptFile.empty() ? std::cin : file, std::cout, std::cerr) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "tarvelo-play: " << failure.what() << '\n';
        return 1;
    }
}
