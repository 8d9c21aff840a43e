/*
 * Lets a pickup be matched to a slot of its own kind.
 */
#pragma once

namespace tarvelo::sandbox {

// None is what a collectable or a slot holds until it is given a type.
enum class CollectablesType { None, Tarvelo };

}  // namespace tarvelo::sandbox
