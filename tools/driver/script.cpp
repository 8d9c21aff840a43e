/*
 * Turns lines of text into calls on a Driver. PlayScript reads the lines and hands each to the
 * Interpreter, which finds the command by its first word and lets it take what it needs from the
 * Arguments. A bad word or a failing call travels up as an exception, and PlayScript adds the
 * line's number and stops. Answers go to one stream, and failures, warnings and logged errors to
 * the other.
 */
#include "driver/script.h"

#include <strings.h>

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/content/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"

namespace tarvelo::driver {

using namespace engine;

namespace {

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    // Skips blanks before it looks, so spaces at the end of a line don't count as an argument.
    bool AreOver() { return (_words >> std::ws).eof(); }

    // Reads only as far as the value goes: "up 1z" takes finger 1 and leaves "z", which Run then
    // refuses as one argument too many.
    template <class T>
    T Next(const char* what) {
        T value{};
        if (!(_words >> value)) throw std::invalid_argument(fmt::format("expected {}", what));
        return value;
    }

    std::string Word() { return Next<std::string>("a word"); }
    float Number() { return Next<float>("a number"); }
    // Braces evaluate from left to right, so the first number is sure to be X.
    Vec2 Point() { return {Number(), Number()}; }
    int Finger() { return AreOver() ? 0 : Next<int>("a finger's number"); }

    // Takes all that is left of the line, so that names and file names may have spaces inside.
    std::string Rest() {
        std::string rest;
        if (!std::getline(_words >> std::ws, rest)) throw std::invalid_argument("expected a name");
        return rest.erase(rest.find_last_not_of(' ') + 1);
    }

private:
    std::istringstream _words;
};

Key KeyNamed(const std::string& name) {
    for (const EnumMember& member : EnumMembers<Key>()) {
        if (strcasecmp(std::string(member.Name).c_str(), name.c_str()) == 0) return static_cast<Key>(member.Value);
    }
    throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
}

shell::GameMode GameModeNamed(const std::string& name) {
    if (const auto mode = ParseEnum<shell::GameMode>(name)) return *mode;
    throw std::invalid_argument(fmt::format("there is no game mode \"{}\"", name));
}

// Takes a copy, as sorting must not reorder the driver's own record. The index rounds down: with
// 10 values the 50th percentile is at 9 * 50 / 100 = 4 and the 99th at 891 / 100 = 8, the second
// largest.
float Percentile(std::vector<float> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

class Interpreter {
public:
    Interpreter(Driver& player, std::ostream& output) : _player(player), _output(output) {}

    void Run(const std::string& line) {
        static const std::map<std::string, void (Interpreter::*)(Arguments&)> commands{
            {"wait", &Interpreter::Wait},   {"tap", &Interpreter::Tap},     {"down", &Interpreter::Down},
            {"move", &Interpreter::Move},   {"up", &Interpreter::Up},       {"drag", &Interpreter::Drag},
            {"key", &Interpreter::HoldKey}, {"wheel", &Interpreter::Wheel}, {"resize", &Interpreter::Resize},
            {"open", &Interpreter::Open},   {"shot", &Interpreter::Shot},   {"stats", &Interpreter::Stats},
            {"list", &Interpreter::List},
        };
        Arguments arguments(line);
        // A comment needs its # as the very first character; after a space it would be looked up
        // as a command and fail.
        if (arguments.AreOver() || line.starts_with('#')) return;

        const auto command = commands.find(arguments.Word());
        if (command == commands.end()) throw std::invalid_argument("there is no such command");
        (this->*command->second)(arguments);
        // Only the command knows how many words it takes, so this comes after it has run.
        if (!arguments.AreOver()) throw std::invalid_argument("too many arguments");
    }

private:
    void Wait(Arguments& arguments) { _player.Wait(arguments.Number()); }
    void Up(Arguments& arguments) { _player.Up(arguments.Finger()); }
    void Wheel(Arguments& arguments) { _player.Wheel(arguments.Number()); }
    void Resize(Arguments& arguments) { _player.Resize(arguments.Point()); }
    void Shot(Arguments& arguments) { _player.Screenshot().SavePng(arguments.Rest()); }

    void Tap(Arguments& arguments) {
        const std::string target = arguments.Rest();
        std::istringstream numbers(target);
        // Just two numbers and nothing more make a point: "640 360" is one, while "3 stars" and
        // "10 20 x" are names. Rest has cut the spaces at the end, which would otherwise keep eof
        // from being reached.
        if (Vec2 point; numbers >> point.X >> point.Y && numbers.eof()) {
            _player.Tap(point);
        } else {
            _player.Tap(target);
        }
    }

    void List(Arguments& /*arguments*/) {
        for (const auto& [position, name, text] : _player.List()) {
            _output << fmt::format("{:.0f} {:.0f} {} \"{}\"\n", position.X, position.Y, name, text);
        }
    }

    void Down(Arguments& arguments) {
        // The point is read in a statement of its own, since the order in which a call's arguments
        // are evaluated is not fixed, and the finger's number must be read after it.
        const Vec2 point = arguments.Point();
        _player.Down(point, arguments.Finger());
    }

    void Move(Arguments& arguments) {
        const Vec2 point = arguments.Point();
        _player.Move(point, arguments.Finger());
    }

    void Drag(Arguments& arguments) {
        const Vec2 from = arguments.Point();
        const Vec2 to = arguments.Point();
        _player.Drag(from, to, arguments.Number());
    }

    void HoldKey(Arguments& arguments) {
        const Key key = KeyNamed(arguments.Word());
        _player.HoldKey(key, arguments.Number());
    }

    void Open(Arguments& arguments) {
        const std::string scene = arguments.Word();
        _player.Open(scene, arguments.AreOver() ? shell::GameMode::Default : GameModeNamed(arguments.Word()));
    }

    void Stats(Arguments& /*arguments*/) {
        _output << fmt::format(
            "scene={} frames={} objects={} bodies={} draw_calls={} frame_ms_median={:.3f} frame_ms_p99={:.3f} "
            "errors={} hash={:016x}\n",
            Scenes().ActiveName(), _player.FrameCosts().size(), Objects().All().size(), Physics().BodyCount(),
            _player.Engine().Draw().Batches.size(), Percentile(_player.FrameCosts(), 50),
            Percentile(_player.FrameCosts(), 99), _player.Errors().size(), _player.Hash());
    }

    Driver& _player;
    std::ostream& _output;
};

}  // namespace

bool PlayScript(Driver& player, std::istream& script, std::ostream& output, std::ostream& problems) {
    Interpreter interpreter(player, output);
    // Errors stay in the driver's list, so this marks how many have been written. Any that were in
    // it before the script count against the result too.
    std::size_t reportedErrors = 0;
    const auto reportLog = [&] {
        for (const std::string& warning : player.TakeWarnings()) problems << "warning: " << warning << '\n';
        while (reportedErrors < player.Errors().size())
            problems << "error: " << player.Errors()[reportedErrors++] << '\n';
    };

    bool hasFailed = false;
    int number = 1;
    for (std::string line; !hasFailed && std::getline(script, line); ++number) {
        try {
            interpreter.Run(line);
        } catch (const std::exception& failure) {
            problems << fmt::format("line {}, \"{}\": {}\n", number, line, failure.what());
            hasFailed = true;
        }
        // Runs after a failed line as well, so that what the line logged is still reported. The
        // flush lets a program at the other end of a pipe read the answer before it sends the next
        // command.
        reportLog();
        output.flush();
    }
    // Quits after a failure too, and reads the log once more for whatever quitting adds.
    player.Quit();
    reportLog();
    return !hasFailed && reportedErrors == 0;
}

}  // namespace tarvelo::driver
