/*
 * Plays a script given in the PLAY environment variable, to try out a level and look at it without
 * writing a test. Without PLAY it returns at once and passes. The script is a row of commands
 * parted by semicolons, each run in turn on the same game, so a later one builds on what the
 * earlier ones left. It checks nothing itself but prints where the hero stands after most
 * commands.
 */
#include <fstream>
#include <sstream>

#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "engine/render/pixmap.h"
#include "sandbox/characters/character.h"
#include "sandbox/scene/levels/location_loader.h"
#include "support/ads.h"
#include "support/level_play.h"
namespace tarvelo {
using namespace engine;
using namespace sandbox;
TEST_F(LevelPlay, Scratch) {
    const char* env = getenv("PLAY");
    if (!env) return;
    std::stringstream all(env);
    std::string line;
    while (std::getline(all, line, ';')) {
        std::stringstream in(line);
        std::string c, s;
        in >> c;
        std::vector<float> v;
        // These commands take a name before their numbers. It has to be read first, since the loop
        // below stops at the first thing that is no number.
        if (c == "shot" || c == "tap" || c == "reload" || c == "at" || c == "pick") in >> s;
        // "walk 12 3 4" gives 12, 3 and 4: the first is where to go, the rest are passed on as a
        // list.
        for (float f; in >> f;) v.push_back(f);
        if (c == "level")
            OpenLevel(int(v[0]));
        else if (c == "hero")
            TapHero();
        else if (c == "walk")
            WalkTo(v[0], {v.begin() + 1, v.end()});
        else if (c == "climb")
            ClimbTo(v[0]);
        else if (c == "wait")
            player.Wait(v[0]);
        else if (c == "tap")
            player.Tap(s);
        else if (c == "reload")
            TapAndReload(s);
        else if (c == "watch")
            WatchAd(player);
        else if (c == "size")
            player.Resize({v[0], v[1]});
        else if (c == "shot")
            player.Screenshot().SavePng("/tmp/levels/" + s + ".png");
        else if (c == "look") {
            // Takes x, y and the view's size, with y counted from the ground.
            Find<VirtualCamera>()->SetSize(v[2]);
            LookAt({v[0], v[1] + GroundY});
        } else if (c == "trace") {
            player.Tap("Controls/Jump");
            // Prints the height of the feet 16 times, four frames apart, so 64 frames of the jump.
            for (int i = 0; i < 16; ++i) {
                player.RunFrames(4);
                printf("%.2f ", Feet().Y);
            }
        } else if (c == "at") {
            auto o = Find<LocationLoader>()->CurrentLocation()->Find(s);
            if (o)
                printf("  %s %.1f %.1f\n", s.c_str(), o->Position().X, o->Position().Y - GroundY);
            else
                puts("  gone");
        } else if (c == "list")
            for (auto& i : player.List()) printf("  %s '%s'\n", i.Name.c_str(), i.Text.c_str());
        else if (c == "pick")
            PickUp(s);
        else if (c == "kill")
            ShootAllBefore(v[0]);
        // MORE
        if (c != "shot" && c != "look" && c != "at") {
            // Feet are asked for only while there is a hero.
            if (Hero())
                printf("%s -> %.1f %.1f%s\n", line.c_str(), Feet().X, Feet().Y, IsOver() ? " OVER" : "");
            else
                printf("%s -> none%s\n", line.c_str(), IsOver() ? " OVER" : "");
        }
    }
}
}  // namespace tarvelo
