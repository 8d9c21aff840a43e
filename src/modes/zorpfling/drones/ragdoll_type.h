#pragma once

namespace tarvelo::zorpfling {

/// What the sling can throw. The drones are the kinds from `Dron1_Regular` on, each with its own weapon.
enum class RagdollType {
    Default,
    White,
    Military,
    Dron1_Regular,
    Dron2_Triple,
    Dron3_Bombardir,
    Dron4_Throwing,
    Dron5_BigBubble,
    Dron6_IceBomb,
    Dron7_FireBullet,
};

/// A thing of the field that tells its kind.
template <class T>
class IItemType {
public:
    virtual ~IItemType() = default;
    virtual T Type() const = 0;
};

/// Marks the things of the field: drones and toilets.
class IItem {
public:
    virtual ~IItem() = default;
};

}  // namespace tarvelo::zorpfling
