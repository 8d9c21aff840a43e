#pragma once

#include <chrono>
#include <string>

namespace tarvelo::engine {

struct DrawList;

/// What the engine runs in: a desktop window, or the driver that plays by script.
class Host {
public:
    virtual ~Host() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    virtual std::string SystemLanguage() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetScreenAlwaysOn(bool isOn) = 0;

    /// Frames that nobody looks at are not drawn.
    virtual bool WantsPicture() const = 0;
    virtual void Present(const DrawList& picture) = 0;
};

}  // namespace tarvelo::engine
