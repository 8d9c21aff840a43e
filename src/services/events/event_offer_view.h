#pragma once

#include <chrono>
#include <functional>

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "services/events/event_timer.h"
#include "shell/progress/event_data.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {

class AnalyticService;
class EventTimeSetter;
class EventWindow;
class RemoteConfigService;
struct IngameEventConfig;

/// One offer's tile. It runs the offer's countdown, in real time and including time away, and keeps its record.
/// Switching its object off ends the countdown, so hide it by its canvas group.
class EventOfferView : public engine::Component {
public:
    /// Every second, with the seconds left and whether the offer is unlocked.
    engine::Event<float, bool> OnTick;

    void Describe(engine::Fields& fields) override;

    /// A record without a GUID is a new one, and starts at the full length.
    void Construct(EventWindow& eventWindow, const engine::Nested<shell::EventOfferData>& data,
                   AnalyticService& analytics, const RemoteConfigService& remoteConfig,
                   std::function<void(engine::GameObject&)> onClick);

    const IngameEventConfig& Config() const { return *_config; }
    const engine::Nested<shell::EventOfferData>& Data() const { return _data; }
    engine::Ref<engine::CanvasGroup> CanvasGroup() const { return _canvasGroup; }

    /// Such a tile is only a picture: it has no banner and no countdown, and ignores taps.
    bool FullScreenDisplay() const { return _fullScreenDisplay; }

private:
    void OnApplicationPause(bool isPaused) override;

    int SecondsLeftOnRecord() const;
    engine::Routine CountDown();
    void Report();
    void UpdateData();
    void OnClick();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Config<IngameEventConfig> _config;
    engine::Ref<EventTimeSetter> _timeSetter;
    bool _changeImage = true;
    bool _fullScreenDisplay = false;

    engine::Nested<shell::EventOfferData> _data;
    int _time = 0;  // whole seconds left
    EventTimer _timer;
    std::chrono::system_clock::time_point _pauseTime;
    engine::Ref<EventWindow> _eventWindow;
    engine::Ref<AnalyticService> _analyticsService;
    std::function<void(engine::GameObject&)> _onClickCallback;
};

}  // namespace tarvelo::services
