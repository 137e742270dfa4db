/*
 * Turns a curve name into sorted keys, shared through a cache by curves of the same name, and
 * interpolates between them with cubics.
 */
#include "ui/effects/Curve.h"

#include "engine/resources/AssetCache.h"
#include "engine/resources/Json.h"

namespace ui {

float Curve::Evaluate(float time) const {
    if (!_keys) return time;
    const std::vector<Key>& keys = *_keys;
    // The first key strictly later than `time`, so `span` stays above zero even when keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic that meets both keys with their slopes.
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    // Halfway from 0 to 1 over a span of 1, slopes of 2 and 0 give 0.5 + 0.25 = 0.75.
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + span * t * u * (a.slope * u - b.slope * t);
}

bool ParseValue(std::string_view name, Curve& curve) {
    using Keys = std::vector<Curve::Key>;
    static AssetCache<Keys> cache;
    curve._name = name;
    curve._keys = cache.Get(curve._name, [&]() -> std::shared_ptr<const Keys> {
        const Json file = Json::Load("Data/Curves/" + curve._name + ".json");
        Keys keys;
        for (const Json& key : file["keys"].Items()) {
            keys.push_back({key["time"].Or(0.f), key["value"].Or(0.f), key["slope"].Or(0.f)});
        }
        file.RejectUnreadKeys();
        // The binary search in Evaluate needs this order.
        std::ranges::sort(keys, {}, &Curve::Key::time);
        return keys.empty() ? nullptr : std::make_shared<Keys>(std::move(keys));
    });
    return curve._keys != nullptr;
}

}  // namespace ui
