/*
 * Declares the ammunition row and the health bar, each behind a small interface. The runner and
 * the enemy are handed the interface, so they need not know the UI component behind it.
 */
#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class Image;
}

namespace tarvelo::velkin {

class IBulletClipView {
public:
    virtual ~IBulletClipView() = default;
    virtual void Refill() = 0;
    virtual void RemoveBullet() = 0;
};

struct BulletSprites {
    engine::Sprite FullBulletSprite;
    engine::Sprite EmptyBulletSprite;

    void Describe(engine::Fields& fields);
};

/// The row of bullets on the shoot panel. They empty from its end.
class BulletClipView : public engine::Component, public IBulletClipView {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(int bulletCount);
    void Refill() override;
    void RemoveBullet() override;

    int CurrentCount() const { return _currentCount; }

private:
    BulletSprites _bulletSprites;
    engine::Ref<engine::GameObject> _parent;
    engine::Template<engine::Image> _bulletViewTemplate;
    int _currentCount = 0;
    // Set by Construct; Refill goes back to it.
    int _maxCount = 0;
    // One image per bullet; those at index _currentCount and above have been emptied.
    std::vector<engine::Ref<engine::Image>> _bulletSpritesList;
};

class IBar {
public:
    virtual ~IBar() = default;
    // Bar takes current as a share of maxFloat, so 3 of 5 fills 0.6, and it hides its background
    // at 0 or below.
    virtual void OnValueChanged(float current, float maxFloat) = 0;
};

/// The boss's health.
class Bar : public engine::Component, public IBar {
public:
    void Describe(engine::Fields& fields) override;
    void Construct();
    void OnValueChanged(float current, float maxFloat) override;

private:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::GameObject> _background;
    engine::Ref<engine::GameObject> _target;
};

}  // namespace tarvelo::velkin
