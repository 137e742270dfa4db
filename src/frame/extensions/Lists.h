#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "frame/Vocabulary.h"

// Lists, random choice, enumerations and plain values. Every pick needs at least one candidate.
namespace frame {

template <class List>
void Shuffle(List& list, Random& generator = Random::Shared()) {
    generator.Shuffle(list);
}

template <class List>
auto RandomItem(const List& list) {
    return Random::Shared().Pick(list);
}

template <class T>
T GetRandomItem(std::vector<T> list, const std::vector<T>& excepts) {
    std::erase_if(list, [&](const T& item) { return std::ranges::find(excepts, item) != excepts.end(); });
    return RandomItem(list);
}

template <class T>
T GetRandomItem(const std::vector<T>& list, const T& except) {
    return GetRandomItem(list, std::vector{except});
}

/// Without replacement; all of them when there are fewer than `count`.
template <class T>
std::vector<T> GetRandomItems(std::vector<T> list, int count) {
    std::vector<T> picks;
    while (std::ssize(picks) < count && !list.empty()) {
        picks.push_back(RandomItem(list));
        list.erase(std::ranges::find(list, picks.back()));
    }
    return picks;
}

template <class T>
void AddRepeated(std::vector<T>& list, const T& item, int count) {
    list.insert(list.end(), std::max(count, 0), item);
}

template <class T>
void Accept(std::vector<T>& list, const std::vector<T>& other) {
    list.insert(list.end(), other.begin(), other.end());
}

/// Past the end it counts on from the start.
template <class T>
const T& SafelyGetItem(const std::vector<T>& list, int index) {
    return list[index % list.size()];
}

/// Past the end it sets `*index` back to 0.
template <class T>
const T& SafelyGetItem(const std::vector<T>& list, int* index) {
    if (*index >= std::ssize(list)) *index = 0;
    return list[*index];
}

/// Every subset but the empty one, each sorted.
template <class T>
std::vector<std::vector<T>> Combinations(const std::vector<T>& list) {
    std::vector<std::vector<T>> subsets;
    for (size_t mask = 1; mask < size_t{1} << list.size() % 32; ++mask) {
        std::vector<T>& subset = subsets.emplace_back();
        for (size_t i = 0; i < list.size() % 32; ++i) {
            if (mask >> i & 1) subset.push_back(list[i]);
        }
        std::ranges::sort(subset);
    }
    return subsets;
}

inline bool TrueOrFalse() {
    return Random::Shared().Range(0, 2) == 1;
}

inline void InvokeRandomAction(const std::vector<Callback>& actions) {
    RandomItem(actions)();
}

/// The members of an enumeration, in ascending order.
template <class E>
std::vector<E> GetNames() {
    std::vector<E> values;
    for (size_t i = 0; i < EnumNames<E>.size(); ++i) {
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): only enumerators have names.
        if (!EnumNames<E>[i].empty()) values.push_back(static_cast<E>(i));
    }
    return values;
}

template <class E>
E GetRandom() {
    return RandomItem(GetNames<E>());
}

template <class E>
E GetValueEnumByIndex(int index) {
    return GetNames<E>()[index];
}

/// Calls `action` on the object when the condition, a flag or a function, holds.
template <class T, class F, class Condition = bool>
T& With(T& object, F action, Condition condition = true) {
    if constexpr (std::is_invocable_v<Condition>) {
        return With(object, action, condition());
    } else {
        if (condition) std::invoke(action, object);
        return object;
    }
}

/// `fraction` is a factor: 0.75 gives three quarters.
constexpr float Percent(float value, float fraction) {
    return value * fraction;
}

inline float GetMaxValue(std::span<const float> values) {
    return values.empty() ? std::numeric_limits<float>::lowest() : std::ranges::max(values);
}

inline float GetMinValue(std::span<const float> values) {
    return values.empty() ? std::numeric_limits<float>::max() : std::ranges::min(values);
}

inline std::string DeleteLastCharacter(std::string_view text) {
    const std::u32string characters = Decode(text);
    return characters.empty() ? std::string() : Encode(characters.substr(0, characters.size() - 1));
}

}  // namespace frame
