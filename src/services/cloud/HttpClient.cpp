/*
 * Builds requests to the game server's scripts and hands them to the platform's HTTP service. Both
 * public calls form an address and encode their parameters, then meet in `Send`, which wraps the
 * callbacks so that answers and failures can be logged before the caller sees them. Parameters
 * travel in the form for a POST and in the address for a GET.
 */
#include "services/cloud/HttpClient.h"

#include "engine/core/Random.h"
#include "frame/Log.h"
#include "platform/Platform.h"
#include "platform/services/Http.h"
#include "services/ServiceSettings.h"
#include "state/settings/GameSettings.h"

namespace services {

using platform::Http;

namespace {

constexpr std::string_view PhpVersion = "v1";

/// The number keeps caches on the way from answering in the server's place.
std::string AddressOf(std::string_view script) {
    const std::string server = ServiceSettings::Instance().ServerHost + "/ombrine_dell";
    return fmt::format("{}/{}/{}?{}", server, PhpVersion, script, Random::Shared().Range(0, 10'000'000));
}

std::string EncodeForm(const HttpClient::Parameters& parameters) {
    std::string form;
    for (const auto& [key, value] : parameters) {
        // Keys and values are escaped, so an '&' or '=' inside a save can't split the form. The
        // pairs uid=7 and n=2 give "uid=7&n=2".
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", Http::Escape(key), Http::Escape(value));
    }
    return form;
}

void LogTraffic(std::string_view text) {
    // The setting is read for each message, so a change takes effect at once.
    if (state::GameSettings::Instance().EnableLogHttpClient) frame::Log::Message("[HttpClient] {}", text);
}

// A missing `form` marks a GET. A POST without parameters still passes an empty string.
void Send(const std::string& address, const std::optional<std::string>& form, HttpClient::Handler onCompleted,
          HttpClient::Handler onFailed) {
    Http& http = *platform::Platform::Current().http;
    const auto logged = [&http](const HttpClient::Handler& handler) {
        // The handler is captured by value because it runs after this function has returned.
        return HttpClient::Handler(&http, [handler](const std::string& text) {
            LogTraffic(text);
            handler(text);
        });
    };
    http.Send(address, form, logged(onCompleted), logged(onFailed));
}

}  // namespace

void HttpClient::PostRequest(std::string_view url, const Parameters& parameters, Handler onCompleted,
                             Handler onFailed) {
    Send(AddressOf(url), EncodeForm(parameters), onCompleted, onFailed);
}

void HttpClient::GetRequest(std::string_view url, const Parameters& parameters, Handler onSuccessfully,
                            Handler onError) {
    // `AddressOf` already ends in "?" and a number, so parameters join with '&', as in
    // "?123&uid=7".
    const std::string address = AddressOf(url) + (parameters.empty() ? "" : "&") + EncodeForm(parameters);
    LogTraffic(address);
    Send(address, std::nullopt, onSuccessfully, onError);
}

}  // namespace services
