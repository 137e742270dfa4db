/*
 * Turns frame time into a single retry signal, and impression JSON into a revenue figure for the
 * user's record, dropping data without a usable number.
 */
#include "services/ads/AdLoading.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/resources/Json.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace services {

using frame::Root;

bool RetryTimer::Tick() {
    // A stopped or expired timer fails the first test, so the end is reported once: with frames of
    // 0.5 s, the fourth call after Start returns true.
    return _timeLeft > 0 && (_timeLeft -= Time::Delta()) <= 0;
}

std::optional<float> ParseAdRevenue(std::string_view data) {
    const Json value = Json::Parse(data)["revenueUSD"];
    // NAN marks a missing or unreadable number, which isfinite then turns into an empty result.
    const float revenue = value.IsText() ? ParseNumber<float>(value.Text()).value_or(NAN) : value.Or(NAN);
    return std::isfinite(revenue) ? std::optional(revenue) : std::nullopt;
}

void TryParseAdRealRewardedData(std::string_view adFormat, std::string_view data, bool needCustomEvent) {
    if (const auto revenue = ParseAdRevenue(data))
        Root().User().AdRealRewardedData(adFormat, *revenue, needCustomEvent);
}

void LogAds(std::string_view message) {
    frame::Log::Message("[YandexAdsNetwork]={}", message);
}

}  // namespace services
