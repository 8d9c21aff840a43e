/*
 * Connects the press, release, zoom and move events of one input to a scroll root that it owns.
 * StopListening drops the same four subscriptions and nothing restores them, but direct calls such
 * as Tick still reach the scroll root.
 */
#include "shell/input/map_scroller.h"

#include "shell/input/user_input.h"

namespace tarvelo::shell {

MapScroller::MapScroller(ScrollRoot scrollRoot, IScrollInput& input)
    : _scrollRoot(std::move(scrollRoot)), _currentInput(input) {
    input.StartedClick().Subscribe(this, &MapScroller::OnStartedClick);
    input.EndedClick().Subscribe(this, &MapScroller::OnEndedClick);
    input.Zooming().Subscribe(this, &MapScroller::OnZooming);
    input.Moving().Subscribe(this, &MapScroller::OnMoving);
}

void MapScroller::StopListening() {
    _currentInput->StartedClick().Unsubscribe(this);
    _currentInput->EndedClick().Unsubscribe(this);
    _currentInput->Zooming().Unsubscribe(this);
    _currentInput->Moving().Unsubscribe(this);
}

}  // namespace tarvelo::shell
