/*
 * Gets a JSON object from a file or over HTTP and flattens its top level into texts by name. Both
 * ways meet in Deliver. A failure at any point means that onFetched is not called.
 */
#include "platform/local/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Tween.h"
#include "engine/core/Logger.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/services/Http.h"

namespace platform {

namespace {

void Warn(const std::string& problem) {
    engine::Logger::Warning("[RemoteConfig] " + problem);
}

void Deliver(const std::string& text, const engine::Action<const RemoteConfig::Values&>& onFetched) {
    using Json = nlohmann::json;
    // Writing a value out again recurses, so what lies absurdly deep is left out.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth < 32; };
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so ends in the warning below.
    const Json config = Json::parse(text, isShallow, false);
    if (!config.is_object()) return Warn("The configuration is not a JSON object");

    RemoteConfig::Values values;
    for (const auto& [key, value] : config.items()) {
        // A text is taken without its quotes and the rest as JSON: {"a": "x", "b": [1, 2]} gives x
        // and [1,2].
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    onFetched(values);
}

}  // namespace

void LocalRemoteConfig::Fetch(const std::string& address, engine::Action<const Values&> onFetched) {
    if (address.empty()) {
        engine::DelayedCall(this, 0, [this, onFetched] {
            if (const auto text = ReadFile(_file)) Deliver(*text, onFetched);
        });
    } else {
        Platform::Current().http->Send(address, std::nullopt,
                                       {this, [onFetched](const std::string& text) { Deliver(text, onFetched); }},
                                       {this, Warn});
    }
}

}  // namespace platform
