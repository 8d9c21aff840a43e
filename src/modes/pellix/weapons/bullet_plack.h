#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::engine {
class Image;
}

namespace tarvelo::pellix {

/// The panel with an icon for each charge of the level. They empty from the last one down.
class BulletPlack : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Picks the icons of that mode's weapon.
    void Construct(shell::GameMode mode);

    void SetUpPlack(int count);
    void HideBullet(int index) const;

private:
    struct BulletPlackSprites {
        engine::Sprite FullBulletSprite;
        engine::Sprite EmptyBulletSprite;

        void Describe(engine::Fields& fields);
    };

    BulletPlackSprites _bulletPlackStandart;
    BulletPlackSprites _bulletPlackGravityGun;
    BulletPlackSprites _bulletPlackThrowKnife;
    engine::Ref<engine::GameObject> _plack;
    engine::Template<engine::Image> _bulletImagePrefab;

    engine::Sprite _emptyBulletSpriteCurrent;
    engine::Sprite _fullBulletSpriteCurrent;
    std::vector<engine::Ref<engine::Image>> _bullets;
};

}  // namespace tarvelo::pellix
