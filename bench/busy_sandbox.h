#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/core/ref.h"

namespace tarvelo::sandbox {
class HealthComponent;
}

namespace tarvelo::bench {

/// The free map at its busiest: ten characters, three of them zombies between two groups of armed men who keep firing
/// at each other, a car and a tank, forty props and ten weapons. The living are healed before every frame, so that the
/// fight, the wounds, the blood and the coins go on. It has been fighting for a second when this returns.
class BusySandbox {
public:
    static constexpr float GroundY = -8.5F;

    explicit BusySandbox(driver::Driver& player);

    /// One frame as the game runs it, with its picture put together but not drawn. Its cost in milliseconds.
    float RunFrame();

    /// Sixty of those. Their costs in milliseconds.
    std::vector<float> RunSecond();

    /// Places a file of sandbox/ as a level would.
    static engine::Ref<engine::GameObject> Place(const std::string& file, engine::Vec2 position);

    /// The bodies that the solver moves, and the joints that hold any of them.
    static int AwakeBodies();
    static int Joints();

private:
    driver::Driver& _player;
    std::vector<engine::Ref<sandbox::HealthComponent>> _healths;
};

/// The memory of this process that is in use now, and the most that has been at once, in megabytes. The peak covers
/// every benchmark that ran before in the same process, and the graphics card's driver once a picture has been taken.
double ResidentMegabytes();
double PeakMegabytes();

}  // namespace tarvelo::bench
