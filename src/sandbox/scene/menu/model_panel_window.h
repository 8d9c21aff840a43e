#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseButton;

/// The choice between free play and the missions. Each opens a page of cards over it.
class ModelPanelWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void Bind(BaseButton& button, BaseButton& exitButton, engine::Ref<engine::GameObject> content);
    static void ShowContent(const engine::Ref<engine::GameObject>& content);
    static void HideContent(const engine::Ref<engine::GameObject>& content);

    engine::Ref<BaseButton> _sandboxButton;
    engine::Ref<BaseButton> _sandboxExitButton;
    engine::Ref<engine::GameObject> _sandboxContent;
    engine::Ref<BaseButton> _missionButton;
    engine::Ref<BaseButton> _missionExitButton;
    engine::Ref<engine::GameObject> _missionContent;
};

}  // namespace tarvelo::sandbox
