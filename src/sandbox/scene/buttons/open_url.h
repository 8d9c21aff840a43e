#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Opens a web page. The action `ClickOnOpenURL` opens its `url`.
class OpenURL : public engine::Component {
public:
    static void ClickOnOpenURL(const std::string& url);

    void Describe(engine::Fields& fields) override;

private:
    std::string _url;
};

}  // namespace tarvelo::sandbox
