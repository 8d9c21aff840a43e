/*
 * Takes a coin from an enemy's death to the wallet. The spawner creates it with a reward and a
 * callback; a touch by the player or the end of the wave starts Collect, which plays a scale punch
 * and then flies the coin to the icon. A touched coin pays on landing, through the callback, while
 * CollectAll pays at once and lets the coins fly only for show. The spawner's list holds the coins
 * not yet paid, and removal from it keeps a coin from paying twice.
 */
#include "modes/grimhold/coins/coin_presenter.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "modes/grimhold/coins/wallet_presenter.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/player/player_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void CoinPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("collider", _collider);
    fields.Optional("nominal", _nominal);
}

void CoinPresenter::Construct(int reward, Ref<GameObject> uiIcon, Ref<Camera> camera,
                              std::function<void(CoinPresenter&)> onCollected) {
    // A reward of 0 or less keeps the nominal already set, such as the one from content.
    if (reward > 0) _nominal = reward;
    _uiIcon = std::move(uiIcon);
    _camera = std::move(camera);
    _onCollected = std::move(onCollected);
}

void CoinPresenter::OnCollisionEnter(const Collision& collision) { Touched(collision.OtherObject); }
void CoinPresenter::OnTriggerEnter(Collider& other) { Touched(other.Object()); }

void CoinPresenter::Touched(GameObject& other) {
    // Searches the parents too, as the touching object may be a child of the player.
    if (other.GetComponentInParent<PlayerPresenter>()) Collect(false);
}

void CoinPresenter::Collect(bool hasWaveDone) {
    // A second touch, or CollectAll on a coin already in flight, must not start another animation.
    if (!Object().IsActive() || _isFlying) return;
    _isFlying = true;
    _collider->SetEnabled(false);
    if (const auto body = Object().GetComponent<RigidBody>()) body->SetEnabled(false);
    Tweens()
        .PunchScale(Object(), PunchScaleFactor - 1, Duration, {.Vibrato = 0, .Elasticity = 0})
        .OnComplete([this, hasWaveDone] {
            // The object may have been switched off while the punch played.
            if (Object().IsActive()) StartCoroutine(Fly(hasWaveDone));
        });
}

Vec2 CoinPresenter::IconPosition() const {
    // With no icon or camera the coin is its own target, so the distance left is 0 and Fly has
    // nowhere to travel.
    if (!_uiIcon || !_camera) return Object().Position();
    const auto canvas = Canvas::Of(*_uiIcon);
    const Vec2 screen = canvas ? canvas->WorldToScreen(_uiIcon->Position()) : _uiIcon->Position();
    return _camera->ScreenToWorld(screen);
}

Routine CoinPresenter::Fly(bool hasWaveDone) {
    for (;;) {
        co_await NextFixedStep();
        // Looked up on each step, because the icon's place in the world shifts as the camera
        // moves.
        const Vec2 target = IconPosition();
        const Vec2 at = Object().Position();
        const Vec2 next = MoveTowards(at, target, Speed * Clock::FixedDelta);
        Object().SetPosition(next);
        if ((next - target).Length() <= MinDistance) break;
    }
    // When hasWaveDone is true, CollectAll pays for this coin itself.
    if (!hasWaveDone && _onCollected) _onCollected(*this);
    Object().SetActive(false);
}

void CoinsSpawnerPresenter::Construct(Ref<Camera> camera, Ref<GameObject> container, Ref<GameObject> uiIcon,
                                      IFactory& factory, IWallet& wallet, shell::GameMode gameMode) {
    Spawner::Construct(factory);
    _camera = std::move(camera);
    _container = std::move(container);
    _uiIcon = std::move(uiIcon);
    _wallet = &wallet;
    _gameMode = gameMode;
}

void CoinsSpawnerPresenter::Create(const EnemyDeadData& data) {
    if (_gameMode == shell::GameMode::FreeROZov) return;
    const Vec2 position = data.Position ? data.Position->Position() : Vec2{};
    const auto coin = Factory().Create(data.Type).As<CoinPresenter>();
    coin->Object().SetParent(_container);
    coin->Object().SetPosition({position.X, position.Y + Offset});
    coin->Construct(data.Reward, _uiIcon, _camera, [this](CoinPresenter& collected) { OnCollected(collected); });
    _coins.push_back(coin);
    _coinsValue += coin->Nominal();
}

void CoinsSpawnerPresenter::OnCollected(CoinPresenter& coin) {
    // A coin that the end of the wave has paid already does not pay again when it lands.
    const auto found =
        std::ranges::find_if(_coins, [&](const Ref<CoinPresenter>& kept) { return kept.Get() == &coin; });
    if (found == _coins.end()) return;
    _coins.erase(found);
    _wallet->Add(coin.Nominal());
}

void CoinsSpawnerPresenter::CollectAll() {
    for (const Ref<CoinPresenter>& coin : _coins) {
        if (!coin) continue;
        // A coin already flying ignores this call yet is paid below; clearing the list then makes
        // its landing callback find nothing.
        coin->Collect(true);
        _wallet->Add(coin->Nominal());
    }
    _coins.clear();
    _coinsValue = 0;
}

void CoinsSpawnerPresenter::TakeReward(int value) { _wallet->Add(value); }

}  // namespace tarvelo::grimhold
