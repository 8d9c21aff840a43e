#pragma once

#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::engine {
class Image;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

class BaseButton;
class IReloader;
class ReviveSystem;

/// Offers a restart or the menu after a loss, and, for as long as a countdown lasts, a revive for watching a video.
class LoseWindow : public BaseWindow {
public:
    void Describe(engine::Fields& fields) override;
    void Consturct(IReloader& reloader, ReviveSystem& reviveSystem, services::AdsService& adsService);

    void ShowRevive();
    void ShowResult();

private:
    void Pop();
    void StartReviveAnimation();
    void RequestRevive();
    void OnRewardEnd(bool success);
    void CancelRevive() { ShowResult(); }

    engine::Ref<engine::GameObject> _mainVisual;
    engine::Ref<engine::GameObject> _reviveVisual;
    engine::Ref<engine::GameObject> _scaledObject;  // beats during the countdown
    engine::Ref<engine::Image> _reviveImage;
    engine::Ref<BaseButton> _reviveButton;
    engine::Ref<BaseButton> _restartButton;
    engine::Ref<BaseButton> _backButton;
    float _scaleDuration = 0;
    float _reviveDuration = 0;

    engine::Ref<ReviveSystem> _reviveSystem;
    engine::Ref<services::AdsService> _adsService;
    engine::Ref<engine::Tween> _reviveSequence;
};

}  // namespace tarvelo::sandbox
