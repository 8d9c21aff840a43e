#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Lines of text on the screen, the newest on top. A second console destroys its own object.
class Console : public engine::Component {
public:
    /// Empty until one has started.
    static engine::Ref<Console> Instance();

    void Describe(engine::Fields& fields) override;

    void Write(std::string_view text) const;

private:
    void OnStart() override;

    engine::Ref<engine::Label> _text;
};

}  // namespace tarvelo::sandbox
