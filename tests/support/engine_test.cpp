/*
 * Runs a test against a live driver that gets a temporary folder and the fixture folder as extra
 * content. WriteContent fills that temporary folder, and Make uses it to turn YAML into objects.
 * Logged errors pile up in the driver until TakeError or TearDown takes them, and TearDown fails
 * the test for each one left.
 */
#include "support/engine_test.h"

#include <fstream>

#include "engine/content/template.h"

namespace tarvelo {

using namespace engine;

void engine::PrintTo(Vec2 vector, std::ostream* stream) { *stream << '(' << vector.X << ", " << vector.Y << ')'; }

// `_content` is declared before `player`, so the folder exists when its path is read here and
// outlives the driver.
EngineTest::EngineTest() : player({.ExtraContent = {_content.Path(), driver::FixtureFolder()}}) {}

void EngineTest::TearDown() {
    // Quitting comes first, so that errors logged on the way out count too.
    player.Quit();
    for (const std::string& error : player.TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::WriteContent(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = _content.Path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

Ref<GameObject> EngineTest::Make(const std::string& yaml) {
    const std::string path = fmt::format("made-{}", ++_madeCount);
    WriteContent(path + ".yaml", yaml);
    return Instantiate(Template<>(path));
}

::testing::AssertionResult EngineTest::TakeError(const std::string& text) {
    const std::vector<std::string> errors = player.TakeErrors();
    // The log is emptied even on a mismatch, so TearDown does not report the same errors again.
    if (errors.size() == 1 && errors[0].find(text) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected one error with \"" << text
                                         << "\"; logged: " << ::testing::PrintToString(errors);
}

::testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance) {
    if ((actual - expected).Length() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                         << ::testing::PrintToString(expected);
}

}  // namespace tarvelo
