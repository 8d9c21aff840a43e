#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "driver/driver.h"
#include "engine/carving/carvable_sprite.h"
#include "engine/carving/carving.h"
#include "engine/content/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tarvelo::engine {
namespace {

constexpr int LayerCount = 8;

/// What a stack of layers looks like after a few marks, and what their listeners saw on the way.
struct Outcome {
    std::vector<std::vector<Rgba>> Pixels;
    std::vector<float> Seen;
    std::vector<int> Reports;

    bool operator==(const Outcome&) const = default;
};

/// Eight grey squares on top of each other, a little apart, whose pieces come off when they are cut apart. The
/// listeners of the lower layers read, hide, move and mark those above them while a mark is being pressed, or while
/// their pieces are due to come off.
Outcome PressAStack(int threads) {
    const TemporaryFolder content;
    std::ofstream(content.Path() / "square.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="100" height="100" fill="#808080"/></svg>)";
    std::ofstream(content.Path() / "layer.yaml") << "components: {CarvableSprite: {sprite: square}, Splitter: {}}";
    driver::Driver player({.ExtraContent = {content.Path()}, .Threads = threads});

    std::vector<Ref<CarvableSprite>> layers;
    for (int i = 0; i < LayerCount; ++i) {
        const Ref<GameObject> object = Instantiate(Template<>("layer"));
        object->SetWorldPose({0.03F * static_cast<float>(i), -0.02F * static_cast<float>(i)}, 7.0F * i);
        layers.push_back(object->GetComponent<CarvableSprite>());
    }
    const auto mark = [](Vec2 position, float size, StampPaint paint, float angle, Vec2 stretch = {1, 0.7F}) {
        return StampMark{paint, position, stretch * size, angle, Sprite::Load("square"), {0.5F, 0.2F, 0.1F, 0.8F}};
    };

    Outcome outcome{.Reports = std::vector<int>(LayerCount)};
    Tracked listener;
    for (int i = 0; i < LayerCount; ++i) layers[i]->Modified.Subscribe(&listener, [&, i] { ++outcome.Reports[i]; });
    layers[1]->Modified.Subscribe(&listener, [&] {
        outcome.Seen.push_back(layers[5]->AlphaRatio());
        outcome.Seen.push_back(layers[0]->AlphaRatio());
    });
    layers[2]->Modified.Subscribe(&listener, [&] {
        if (outcome.Reports[2] == 2) layers[6]->Object().SetActive(false);
        if (outcome.Reports[2] == 4) layers[6]->Object().SetActive(true);
    });
    layers[3]->Modified.Subscribe(&listener, [&] {
        if (outcome.Reports[3] == 3) layers[7]->Object().SetWorldPose({0.3F, 0.1F}, 15);
    });
    // Marks the layers above while their pieces are due to come off.
    layers[0]->Split.Subscribe(&listener, [&](CarvableSprite&) {
        StampMark cut = mark({-0.2F, -0.3F}, 0.3F, StampPaint::Cut, 30);
        cut.Color = Color::White();
        StampAll(cut);
    });
    layers[4]->Modified.Subscribe(&listener, [&] {
        if (outcome.Reports[4] % 2 == 1) StampAll(mark({0.2F, 0.1F}, 0.15F, StampPaint::Cut, 40));
    });

    // Each layer gets its pixels with its first mark; the planning starts with the second.
    for (int round = 0; round < 3; ++round) {
        const float shift = 0.1F * static_cast<float>(round);
        StampAll(mark({shift - 0.1F, 0.05F}, 0.35F, StampPaint::CutMinRGB, 25));
        StampAll(mark({0.1F - shift, -0.1F}, 0.5F, StampPaint::SubtractInvColor, -60));
        StampAll(mark({0, shift}, 0.2F, StampPaint::Cut, 90));
        StampAll(mark({shift, 0}, 0.3F, StampPaint::Heal, 10));
        // Cuts every layer in two, and lets the pieces come off.
        StampMark cut = mark({0, 0.25F - shift}, 0.04F, StampPaint::Cut, 0, {40, 1});
        cut.Color = Color::White();
        StampAll(cut);
        player.RunFrames(1);
    }
    for (const Ref<CarvableSprite>& layer : Objects().FindAll<CarvableSprite>(Inactive::Include)) {
        outcome.Pixels.push_back(layer->OwnPixels().Pixels().Pixels);
    }
    EXPECT_TRUE(player.TakeErrors().empty());
    return outcome;
}

TEST(MarksOnThreads, WhatEveryLayerAndPieceTakesAndEveryListenerSeesIsTheSameOnAnyNumberOfThreads) {
    const Outcome alone = PressAStack(0);
    // The hidden layer missed some marks, and some reads saw the layer above, already carved, before a mark reached
    // it.
    EXPECT_LT(alone.Reports[6], alone.Reports[5]);
    bool sawAheadOfTheMark = false;
    for (std::size_t i = 0; i + 1 < alone.Seen.size(); i += 2) {
        sawAheadOfTheMark |= alone.Seen[i] < 1 && alone.Seen[i] > alone.Seen[i + 1];
    }
    EXPECT_TRUE(sawAheadOfTheMark);
    EXPECT_GT(alone.Pixels.size(), 2 * LayerCount) << alone.Pixels.size() << " pieces";
    for (const int threads : {1, 3}) {
        const Outcome shared = PressAStack(threads);
        EXPECT_EQ(shared.Reports, alone.Reports) << threads;
        EXPECT_EQ(shared.Seen, alone.Seen) << threads;
        ASSERT_EQ(shared.Pixels.size(), alone.Pixels.size()) << threads;
        for (std::size_t i = 0; i < alone.Pixels.size(); ++i) EXPECT_TRUE(shared.Pixels[i] == alone.Pixels[i]) << i;
    }
}

}  // namespace
}  // namespace tarvelo::engine
