/*
 * Runs particle effects, trails and object pools through a player that advances time, then checks
 * counts, hits and vertices against figures worked out from the content. Objects are made from
 * inline content or from templates, and the fixture itself subscribes to the effects' events. The
 * pool tests build on two pools of one template drawing from a shared stock.
 */
#include "engine/content/object_pool.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class Effects : public EngineTest, public Tracked {
protected:
    // The fields are pasted into a braced map, so they must be comma-separated pairs without
    // braces of their own around them.
    Ref<ParticleSystem> MakeDots(const std::string& fields) {
        return Make("components: {ParticleSystem: {sprites: [shell/effects/art/hard-dot], " + fields + "}}")
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(Effects, AnEffectStopsOnceWhenItsLastPartIsOverAndLeavesTheRulesDiceAlone) {
    // A copy of the generator. Drawing once from both at the end gives the same bits only if the
    // effect took nothing from the shared one.
    RandomSource untouched = Random();
    const auto blast = Instantiate(Template<ParticleSystem>("shell/effects/blast"));
    int stops = 0;
    blast->Stopped.Subscribe(this, [&] { ++stops; });

    player.Wait(0.7);
    EXPECT_EQ(blast->ParticleCount(), 0);
    EXPECT_TRUE(blast->IsPlaying()) << "its smoke still rises";
    player.Wait(2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(Effects, ALoopKeepsItsRateAndLivesOutAfterStop) {
    const auto dots = MakeDots("loop: true, rate: 20, lifetime: 1, destroyWhenStopped: true");
    player.Wait(3);
    // Twenty a second, each living one second, keeps about twenty alive.
    EXPECT_NEAR(dots->ParticleCount(), 20, 1);

    dots->Stop();
    player.Wait(0.5);
    // Those born in the last half second before the stop remain: 20 * 0.5.
    EXPECT_NEAR(dots->ParticleCount(), 10, 1);
    player.Wait(0.6);
    // By 1.1 seconds after the stop the last particle is over, and the object has destroyed
    // itself, which empties the reference.
    EXPECT_FALSE(dots);
}

TEST_F(Effects, ParticlesReportWhereTheyMeetTheGround) {
    const auto ground = Make("{layer: Ground, position: [0, -1.05], components: {BoxCollider: {size: [40, 0.1]}}}");
    // At 60 units a second a particle is through the 0.1 thick ground in under two milliseconds,
    // so looking only at where it stands each frame would miss the hit.
    const auto drops = MakeDots(R"(burst: 30, direction: -90, spread: 120, speed: [2, 60], gravity: 1, lifetime: 9,
                                   collision: {layers: [Ground], kills: true})");
    std::vector<ParticleHit> hits;
    drops->Collided.Subscribe(this, [&](auto some) { hits.insert(hits.end(), some.begin(), some.end()); });

    ASSERT_TRUE(player.WaitUntil([&] { return !drops->IsPlaying(); }, 1));
    EXPECT_EQ(hits.size(), 30);
    for (const ParticleHit& hit : hits) {
        EXPECT_EQ(hit.Collider, ground->GetComponent<Collider>());
        EXPECT_NEAR(hit.Point.Y, -1, 0.02F);
    }
}

TEST_F(Effects, ATrailReachesBackForItsTimeAndNoFurther) {
    Make("components: {Camera: {size: 3.6}}");  // 100 pixels to a unit
    const auto bullet = Make("components: {TrailRenderer: {time: 0.21}}");
    for (int frame = 0; frame <= 30; ++frame) {
        bullet->SetPosition({static_cast<float>(frame) / 10, 0});
        player.RunFrames(1);
    }

    const auto x = [](const DrawList::Vertex& vertex) { return vertex.Position.X; };
    const auto [tail, head] = std::ranges::minmax(player.Engine().Draw().Vertices, {}, x);
    EXPECT_NEAR(x(head), 640 + 300, 1);
    // A tenth of a unit per frame is 600 pixels a second, so 0.21 seconds make 126 pixels.
    EXPECT_NEAR(x(head) - x(tail), 600 * 0.21, 1);
}

// Particles off the screen are dropped before they are worked out; none that shows may be.
TEST_F(Effects, AParticleIsDrawnWhileAnyOfItShowsHoweverFarOffItsCentreLies) {
    Make("components: {Camera: {size: 3.6}}");  // the screen reaches 6.4 units to either side
    const auto streak = [&](const std::string& place, const std::string& direction) {
        // Stretched along its flight to over six units
        Make("{position: [" + place + "], components: {ParticleSystem: {sprites: [shell/effects/art/hard-dot], " +
             "burst: 1, lifetime: 9, speed: 20, stretch: 0.3, size: 0.2, facing: Velocity, spread: 0, direction: " +
             direction + "}}}");
    };
    streak("8.9, 0", "180");   // its centre 2.5 units off the screen
    streak("-8.9, 0", "-20");  // turned away from the screen's edge
    streak("9.4, 0", "180");   // reaching in by a tenth of a unit
    streak("40, 0", "180");
    streak("0, 8", "0");  // across the top, a dot's width above it
    player.RunFrames(1);
    // Three of the five show, with six vertices each.
    EXPECT_EQ(player.Engine().Draw().Vertices.size(), 3 * 6);
}

TEST_F(Effects, PoolsOfOneTemplateShareRecycleAndLimitItsCopies) {
    WriteContent("shot.yaml", "components: {Pooled: {warm: 2, limit: 2}}");
    const ObjectPool gun(Template<>("shot"));
    const ObjectPool turret(Template<>("shot"));
    gun.Warm();
    EXPECT_EQ(Count<Pooled>(), 0);

    const Ref<GameObject> first = gun.Take({1, 0});
    const Ref<GameObject> second = gun.Take({2, 0});
    ObjectPool::Release(second);
    // The second release must change nothing: were the copy put back twice, both takes below would
    // get it.
    ObjectPool::Release(second);
    EXPECT_EQ(turret.Take({3, 0}), second);
    // Both copies are out and the limit is 2, so the one taken longest ago is moved to the new
    // place.
    EXPECT_EQ(turret.Take({4, 0}), first) << "the oldest makes way";
    EXPECT_EQ(first->Position(), (Vec2{4, 0}));

    ObjectPool::Release(first);
    DestroyImmediate(first);
    // The copy destroyed while it waited must not be handed out; a new one takes its place beside
    // the second.
    EXPECT_TRUE(gun.Take({})->IsActive());
    EXPECT_EQ(Count<Pooled>(), 2);
}

TEST_F(Effects, APooledEffectGoesBackByItselfAndPlaysAgain) {
    const ObjectPool pool(Template<>("shell/effects/sparks"));
    const Ref<GameObject> sparks = pool.Take({});
    player.Wait(1);
    EXPECT_FALSE(sparks->IsActive());

    EXPECT_EQ(pool.Take({}), sparks);
    player.RunFrames(1);
    EXPECT_GT(sparks->GetComponent<ParticleSystem>()->ParticleCount(), 0);
}

}  // namespace
}  // namespace tarvelo::engine
