#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

/// The skins that a figure can change into while it plays, by name: each names the sprites of some of its bones,
/// by their paths from this object. Fields: `skins`; `skin`, the one shown at first.
class SkinSet : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Current() const { return _skin; }
    bool Has(std::string_view name) const { return _skins.contains(name); }
    /// False, and nothing changes, for a name it does not know.
    bool SetSkin(std::string_view name);

private:
    void OnCreate() override;

    std::map<std::string, std::map<std::string, Sprite, std::less<>>, std::less<>> _skins;
    std::string _skin;
};

}  // namespace tarvelo::engine
