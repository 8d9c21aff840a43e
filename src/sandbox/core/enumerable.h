#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "sandbox/core/d_math.h"

namespace tarvelo::sandbox {

namespace EnumerableSugar {

/// A list of references also counts as empty when its first one is.
template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    if constexpr (requires { list.front().Get(); }) return list.empty() || !list.front();
    return list.empty();
}

/// -1 when it is not there. An empty reference never is.
template <class T>
int IndexOf(const std::vector<engine::Ref<T>>& list, engine::Ref<T> instance) {
    const auto found = std::ranges::find(list, instance);
    return instance && found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

/// The first and the last are half as likely as the others.
template <class T>
const T& GetRandomElement(const std::vector<T>& list) {
    if (IsNullOrEmpty(list)) throw std::out_of_range("You trying to get random element from null or empty list!");
    return list[DMath::Random(0, static_cast<int>(list.size()) - 1)];
}

template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    engine::Random().Shuffle(list);
    return list;
}

}  // namespace EnumerableSugar

namespace EnumerableExtension {

/// All are equally likely. A list of one draws no number.
template <class T>
const T& Random(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
    return list.size() == 1 ? list.front() : engine::Random().Pick(list);
}

template <class T>
T RandomOrDefault(const std::vector<T>& list) {
    return list.empty() ? T{} : Random(list);
}

template <class T>
T PopLast(std::vector<T>& list) {
    if (list.empty()) throw std::logic_error("cannot pop from an empty list");
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

}  // namespace EnumerableExtension

}  // namespace tarvelo::sandbox
