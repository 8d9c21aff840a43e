/*
 * Runs the offers' banners as a row that scrolls forever either way, with one current banner at
 * full size, open to input and known to the purchase handler. The list, the sibling order and the
 * container's X must stay in step, since index times move distance gives the offset that centres a
 * banner. Opening and scrolling both change the index, let WrapAround restore a neighbour on each
 * side, then scale, offer and centre the new banner.
 */
#include "services/events/event_window.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "services/events/event_display.h"
#include "services/unlocks/purchase_handler.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void EventWindow::Describe(Fields& fields) {
    fields.Required("bannerContainer", _bannerContainer);
    fields.Optional("swipeDetector", _swipeDetector);
    fields.Optional("enableSwipeDelay", _enableSwipeDelay);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("eventsCanvasGroup", _eventsCanvasGroup);
    fields.Optional("menusCanvasGroup", _menusCanvasGroup);
    fields.Required("closeButton", _closeButton);
    fields.Required("scrollLeftButton", _scrollLeftButton);
    fields.Required("scrollRightButton", _scrollRightButton);
    fields.Optional("disabledBannerScale", _disabledBannerScale);
    fields.Optional("moveDistance", _moveDistance);
    fields.Optional("animationTime", _animationTime);
}

void EventWindow::Construct(IPurchaseHandler& purchaseHandler, ICoroutine& host) {
    _purchaseHandler = purchaseHandler;
    _coroutine = host;

    const auto scrollLeft = [this] { MoveBanners(Scroll::Left); };
    const auto scrollRight = [this] { MoveBanners(Scroll::Right); };
    _closeButton->Clicked.Subscribe(this, &EventWindow::Deactivate);
    _scrollLeftButton->Clicked.Subscribe(this, scrollLeft);
    _scrollRightButton->Clicked.Subscribe(this, scrollRight);
    // Crosswise, because a swipe to the left pulls the row left and brings in the banner on the
    // right.
    _swipeDetector.Construct(scrollRight, scrollLeft);
    Deactivate();
}

void EventWindow::AddEventDisplay(EventDisplay& banner) { _eventDisplayList.emplace_back(banner); }

// The event needs a banner in the list; without one the search gives an index that no banner has.
void EventWindow::Activate(const IngameEventConfig& config, std::function<void()> onHide) {
    const auto wanted = std::ranges::find(_eventDisplayList, config.EventName, &EventDisplay::EventName);
    _currentOfferIndex = static_cast<int>(wanted - _eventDisplayList.begin());

    for (const Ref<EventDisplay>& banner : _eventDisplayList) {
        ScaleBanner(*banner, _disabledBannerScale, 0);
        banner->DisableInteractable();
    }
    WrapAround();
    ScaleBanner(CurrentBanner(), {1, 1}, 0);
    // Has to follow WrapAround, which may move the index: a banner found at 0 is now at 1, so the
    // container goes to -1532 by default.
    SetContainerX(CurrentXPosition());
    OfferCurrentBanner();

    SetShown(true);
    _onHideCallback = std::move(onHide);
    _swipeDelay = _coroutine->StartCoroutine(AcceptSwipesSoon());
}

void EventWindow::Deactivate() {
    // Closing within the delay would otherwise let the routine turn swipes on behind the hidden
    // window.
    _coroutine->StopCoroutine(_swipeDelay);
    _isActive = false;
    SetShown(false);
    // The callback is taken out before the call, so closing twice runs it once, and it may open
    // the window again with a new one.
    if (const auto onHide = std::exchange(_onHideCallback, {})) onHide();
}

void EventWindow::OnUpdate() {
    if (_isActive) _swipeDetector.DetectSwipe();
}

void EventWindow::MoveBanners(Scroll direction) {
    CurrentBanner().DisableInteractable();
    ScaleBanner(CurrentBanner(), _disabledBannerScale, _animationTime);

    // Left is 1 and lowers the index. The last WrapAround left a neighbour on both sides, so one
    // step stays inside the list.
    _currentOfferIndex -= static_cast<int>(direction);
    WrapAround();
    ScaleBanner(CurrentBanner(), {1, 1}, _animationTime);
    OfferCurrentBanner();

    TweenFactory::KillOn(_bannerContainer);
    Tweens(this).LocalMoveX(_bannerContainer, CurrentXPosition(), _animationTime);
}

// Moving a child shifts the row by one place, so the container shifts the other way by as much,
// keeping the offset of an unfinished slide. Scrolling left from index 1 at X -1532 gives index 0,
// turned into 1 again; X becomes -3064, and MoveBanners then slides it to -1532.
void EventWindow::WrapAround() {
    const int lastIndex = static_cast<int>(_eventDisplayList.size()) - 1;
    const float restingX = CurrentXPosition();

    if (_currentOfferIndex == 0) {
        std::ranges::rotate(_eventDisplayList, _eventDisplayList.end() - 1);
        _eventDisplayList.front()->Object().SetSiblingIndex(0);
        ++_currentOfferIndex;
    } else if (_currentOfferIndex == lastIndex) {
        std::ranges::rotate(_eventDisplayList, _eventDisplayList.begin() + 1);
        _eventDisplayList.back()->Object().SetSiblingIndex(lastIndex);
        --_currentOfferIndex;
    }
    SetContainerX(_bannerContainer->LocalPosition().X + CurrentXPosition() - restingX);
}

void EventWindow::OfferCurrentBanner() {
    EventDisplay& banner = CurrentBanner();
    banner.EnableInteractable();
    _purchaseHandler->UpdateCurrentOfferInfo(banner.EventOfferData(), banner.AcceptButton());
}

void EventWindow::ScaleBanner(EventDisplay& banner, Vec2 scale, float seconds) {
    TweenFactory::KillOn(banner.Object());
    Tweens(this).Scale(banner.Object(), scale, seconds);
}

void EventWindow::SetContainerX(float x) {
    TweenFactory::KillOn(_bannerContainer);
    _bannerContainer->SetLocalPosition({x, _bannerContainer->LocalPosition().Y});
}

// The window itself switches at once; the groups behind it fade.
void EventWindow::SetShown(bool isShown) {
    _canvasGroup->SetAlpha(isShown ? 1 : 0);
    _canvasGroup->SetInteractable(isShown);
    _canvasGroup->SetBlocksRays(isShown);

    const auto fadeBehind = isShown ? ExtentionsCanvases::DisableGroup : ExtentionsCanvases::EnableGroup;
    fadeBehind(_eventsCanvasGroup, ExtentionsCanvases::Duration);
    if (_menusCanvasGroup) fadeBehind(_menusCanvasGroup, ExtentionsCanvases::Duration);
}

Routine EventWindow::AcceptSwipesSoon() {
    co_await RealSeconds(_enableSwipeDelay);
    _isActive = true;
}

}  // namespace tarvelo::services
