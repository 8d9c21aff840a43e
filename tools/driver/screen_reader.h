#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class GameObject;
class ScrollView;
}  // namespace tarvelo::engine

/// What a player can see of the interface. Positions here are the engine's, with y up.
namespace tarvelo::driver {

/// The objects of the interface that have that name, that tail of a path or that text. First come those that show,
/// and of those the ones that a finger can reach.
std::vector<engine::Ref<engine::GameObject>> FindNamed(std::string_view name);

/// Neither switched off, faded out, shrunk away nor off the screen. What only needs scrolling to counts as shown.
bool IsShown(engine::GameObject& object);

/// The scroll view that hides the object's centre, if one does.
engine::Ref<engine::ScrollView> ScrollerHiding(engine::GameObject& object);

/// The object's rectangle on the screen.
engine::Rect ScreenBoundsOf(engine::GameObject& object);

/// Where a finger would land on the object; empty when it is covered or takes no touches.
std::optional<engine::Vec2> TouchPointOf(engine::GameObject& object);

/// The plain text of the first label that shows on or under the object.
std::optional<std::string> TextOf(engine::GameObject& object);

/// Every button and label in view. A button stands for its first label.
std::vector<engine::Ref<engine::GameObject>> ButtonsAndLabels();

}  // namespace tarvelo::driver
