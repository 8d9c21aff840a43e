#pragma once

#include <deque>

#include "engine/core/routine.h"
#include "services/events/swipe_detector.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::services {

class EventDisplay;
class IPurchaseHandler;
struct IngameEventConfig;

/// The banners as a full-screen carousel without ends, turned by arrows and swipes. It needs at least three.
/// The container must lay them out from its origin to the right, `moveDistance` apart.
class EventWindow : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(IPurchaseHandler& purchaseHandler, shell::ICoroutine& host);
    void AddEventDisplay(EventDisplay& banner);

    /// Opens with that event's banner in the centre. `onHide` is called when it closes.
    void Activate(const IngameEventConfig& config, std::function<void()> onHide = {});
    void Deactivate();

    void OnUpdate();

private:
    /// Scrolling left brings in the banner on the left.
    enum class Scroll { Left = 1, Right = -1 };

    void MoveBanners(Scroll direction);

    /// Brings a banner round from the far end if the current one lacks a neighbour. Nothing on the screen moves.
    void WrapAround();
    void OfferCurrentBanner();
    void ScaleBanner(EventDisplay& banner, engine::Vec2 scale, float seconds);
    void SetContainerX(float x);
    void SetShown(bool isShown);
    engine::Routine AcceptSwipesSoon();

    EventDisplay& CurrentBanner() const { return *_eventDisplayList.at(_currentOfferIndex); }
    float CurrentXPosition() const { return -_moveDistance * static_cast<float>(_currentOfferIndex); }

    engine::Ref<engine::GameObject> _bannerContainer;
    SwipeDetector _swipeDetector;
    float _enableSwipeDelay = 0.5F;  // seconds of real time
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::CanvasGroup> _eventsCanvasGroup;
    engine::Ref<engine::CanvasGroup> _menusCanvasGroup;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _scrollLeftButton;
    engine::Ref<engine::Button> _scrollRightButton;
    engine::Vec2 _disabledBannerScale{1, 1};
    float _moveDistance = 1532;
    float _animationTime = 0.75F;

    engine::Ref<IPurchaseHandler> _purchaseHandler;
    engine::Ref<shell::ICoroutine> _coroutine;
    std::deque<engine::Ref<EventDisplay>> _eventDisplayList;  // from left to right
    int _currentOfferIndex = 0;
    std::function<void()> _onHideCallback;
    engine::Ref<engine::Coroutine> _swipeDelay;
    bool _isActive = false;  // swipes are accepted
};

}  // namespace tarvelo::services
