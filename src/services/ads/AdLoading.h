#pragma once

#include <optional>
#include <string>

#include "frame/Vocabulary.h"

// What banners and full-screen ads have in common.
namespace services {

/// The wait before a failed load is tried again.
class RetryTimer {
public:
    void Start() { _timeLeft = 2; }
    void Stop() { _timeLeft = -1; }
    /// Counts the frame's time; true in the frame in which the wait ends.
    bool Tick();

private:
    float _timeLeft = -1;
};

/// The "revenueUSD" of an impression's JSON, written as a number or as text.
std::optional<float> ParseAdRevenue(std::string_view data);

/// Records the revenue in the profile, when the data has any.
void TryParseAdRealRewardedData(std::string_view adFormat, std::string_view data, bool needCustomEvent);

/// Writes a line under the network's tag.
void LogAds(std::string_view message);

}  // namespace services
