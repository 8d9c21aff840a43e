/*
 * Boots the game, loads its content and then makes, draws and destroys a copy of each template,
 * reporting errors beside the template's path.
 */
#include "engine/content/content_library.h"
#include "engine/content/template.h"
#include "support/engine_test.h"

namespace tarvelo {
namespace {

using namespace engine;

using ShippedContent = EngineTest;

TEST_F(ShippedContent, EveryFileLoadsAndEveryTemplateComesToLife) {
    player.Boot();
    player.Wait(1);

    const std::vector<std::string> templates = Content().CheckEverything();
    // With no templates the loop below would pass without testing anything.
    ASSERT_FALSE(templates.empty());
    for (const std::string& path : templates) {
        Guarded(nullptr, [&] {
            const auto copy = Instantiate(Template<>(path));
            player.Engine().Draw();
            DestroyImmediate(copy);
        });
        for (const std::string& error : player.TakeErrors()) ADD_FAILURE() << path << ": " << error;
    }
}

}  // namespace
}  // namespace tarvelo
