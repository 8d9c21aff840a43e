/*
 * Shows ammunition as a row of images and health as a fill bar. BulletClipView::Construct makes
 * the images that Refill and RemoveBullet then repaint, so it has to run before them.
 */
#include "modes/velkin/hud/bullet_clip_view.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace tarvelo::velkin {

using namespace engine;

void BulletSprites::Describe(Fields& fields) {
    fields.Required("fullBulletSprite", FullBulletSprite);
    fields.Required("emptyBulletSprite", EmptyBulletSprite);
}

void BulletClipView::Describe(Fields& fields) {
    fields.Required("bulletSprites", _bulletSprites);
    fields.Required("parent", _parent);
    fields.Required("bulletViewTemplate", _bulletViewTemplate);
}

void BulletClipView::Construct(int bulletCount) {
    _currentCount = _maxCount = bulletCount;
    for (int i = 0; i < bulletCount; ++i) _bulletSpritesList.push_back(Instantiate(_bulletViewTemplate, _parent));
}

void BulletClipView::Refill() {
    _currentCount = _maxCount;
    for (const Ref<Image>& image : _bulletSpritesList) image->SetSprite(_bulletSprites.FullBulletSprite);
}

void BulletClipView::RemoveBullet() {
    // The lowered count doubles as the index of the bullet to empty: with 3 left it becomes 2, the
    // last image. At 0 it stays 0 and repaints the first; the size check covers an empty row.
    _currentCount = std::max(_currentCount - 1, 0);
    if (_currentCount < std::ssize(_bulletSpritesList)) {
        _bulletSpritesList[static_cast<std::size_t>(_currentCount)]->SetSprite(_bulletSprites.EmptyBulletSprite);
    }
}

void Bar::Describe(Fields& fields) {
    fields.Required("fill", _fill);
    fields.Required("background", _background);
    fields.Optional("target", _target);
}

void Bar::Construct() { _fill->SetFill(1); }

void Bar::OnValueChanged(float current, float maxFloat) {
    if (current <= 0) {
        // Hides the background and leaves the fill as it was; a later positive value shows it
        // again.
        _background->SetActive(false);
        return;
    }
    if (!_background->IsActiveSelf()) _background->SetActive(true);
    _fill->SetFill(maxFloat == 0 ? 0 : Clamp01(current / maxFloat));
}

}  // namespace tarvelo::velkin
