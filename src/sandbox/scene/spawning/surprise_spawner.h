#pragma once

namespace tarvelo::sandbox {

class ISurpriseSpawner {
public:
    virtual ~ISurpriseSpawner() = default;

    /// Drops a wave of random characters into the scene.
    virtual void Spawn() = 0;
};

}  // namespace tarvelo::sandbox
