#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::services {

class AnalyticService;

/// Makes the button on its object open a page in the browser, and reports the click under `gameName`.
class LinkOpen : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(AnalyticService& analytics);

    const std::string& GetLink() const { return _androidLink; }

private:
    void OpenLink();

    std::string _gameName;
    std::string _androidLink;
    engine::Ref<AnalyticService> _analyticService;
};

}  // namespace tarvelo::services
