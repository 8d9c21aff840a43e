/*
 * Keeps a row of icons in step with the number of charges. `Construct` chooses the full and empty
 * sprites for the mode, and must run before `SetUpPlack`, which draws with them.
 */
#include "modes/pellix/weapons/bullet_plack.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace tarvelo::pellix {

using namespace engine;

void BulletPlack::BulletPlackSprites::Describe(Fields& fields) {
    fields.Required("fullBulletSprite", FullBulletSprite);
    fields.Required("emptyBulletSprite", EmptyBulletSprite);
}

void BulletPlack::Describe(Fields& fields) {
    fields.Required("bulletPlackStandart", _bulletPlackStandart);
    fields.Required("bulletPlackGravityGun", _bulletPlackGravityGun);
    fields.Required("bulletPlackThrowKnife", _bulletPlackThrowKnife);
    fields.Required("plack", _plack);
    fields.Required("bulletImagePrefab", _bulletImagePrefab);
}

void BulletPlack::Construct(shell::GameMode mode) {
    // The standard pair stays in use for every mode that the two checks below do not name.
    BulletPlackSprites current = _bulletPlackStandart;
    if (mode == shell::GameMode::ThrowKnifeEvent) current = _bulletPlackThrowKnife;
    if (mode == shell::GameMode::GravityGun) current = _bulletPlackGravityGun;
    _fullBulletSpriteCurrent = current.FullBulletSprite;
    _emptyBulletSpriteCurrent = current.EmptyBulletSprite;
}

void BulletPlack::SetUpPlack(int count) {
    // Icons are reused between calls: going from 5 to 3 destroys the last two, and going from 3 to
    // 5 adds two.
    for (; std::ssize(_bullets) > count; _bullets.pop_back()) DestroyImmediate(_bullets.back()->Object());
    while (std::ssize(_bullets) < count) _bullets.push_back(Instantiate(_bulletImagePrefab, _plack));
    // Reused icons may still show the empty sprite.
    for (const Ref<Image>& icon : _bullets) icon->SetSprite(_fullBulletSpriteCurrent);
}

// Indexes start at 0, and one outside the row is ignored.
void BulletPlack::HideBullet(int index) const {
    if (index >= 0 && index < std::ssize(_bullets)) _bullets[index]->SetSprite(_emptyBulletSpriteCurrent);
}

}  // namespace tarvelo::pellix
