/*
 * Turns typed game and ad reports into named events whose parameters are all text, and passes them
 * to the platform's attribution service. Each event method only lists its keys and values; the
 * `Pair` constructors choose the spelling by type, and `Send` delivers the event and logs it.
 * Nothing is stored between calls, so the caller supplies counts, latencies and level data each
 * time. `ReportAdRevenue` sits one step higher and builds on two of the event methods.
 */
#include "services/analytics/AppsflyerProvider.h"

#include "frame/Log.h"
#include "platform/Platform.h"
#include "platform/services/Attribution.h"

namespace services {

namespace {

/// A key with its value as text.
struct Pair {
    // The value has to be a string_view already. A bare string literal would pick the bool
    // overload, because pointer to bool is a built-in conversion and beats a user-defined one, and
    // "USD" would go out as "True".
    Pair(const char* name, std::string_view value) : key(name), text(value) {}
    // Flags are spelt with a capital letter, "True" or "False", and not as 1 and 0.
    Pair(const char* name, bool value) : key(name), text(value ? "True" : "False") {}
    Pair(const char* name, int value) : key(name), text(std::to_string(value)) {}
    // Up to seven significant digits without trailing zeros: 1.5 gives "1.5", while 12345678
    // switches to an exponent and gives "1.234568E+07".
    Pair(const char* name, float value) : key(name), text(fmt::format("{:.7G}", value)) {}

    std::string key, text;
};

// The one way out for the events here. The pairs keep the order in which the caller wrote them,
// and an empty list is valid: the event then goes out by its name alone.
void Send(std::string_view event, std::initializer_list<Pair> pairs) {
    platform::EventParams params;
    std::string spelt;
    for (const auto& [key, text] : pairs) {
        params.emplace_back(key, text);
        // The log puts the value before its key: a level_order of 5 reads "[5:level_order] ".
        spelt += fmt::format("[{}:{}] ", text, key);
    }
    platform::Platform::Current().attribution->SendEvent(event, params);
    frame::Log::Message("[AppsflyerProvider] = [{}] {}", event, spelt);
}

}  // namespace

// Hashes the text "level_N", so a level number gives the same id on every call with no table
// behind it. The result may be negative. Changing the text, the seeds or the multiplier changes
// the id of the levels already reported.
int AppsflyerProvider::BalanceId(int levelOrder) {
    const std::string name = fmt::format("level_{}", levelOrder);
    // Two running hashes share the characters: even positions feed the first, odd ones the second.
    // For "level_1" the first takes l, v, l, 1 and the second e, e, _.
    std::uint32_t hashes[] = {5381, 5381};
    // Multiplication comes before the xor. For the leading 'l' (108) that is 5381 * 33 = 177573,
    // and 177573 ^ 108 = 177609. The arithmetic is unsigned, so overflow wraps around instead of
    // being undefined.
    for (std::size_t i = 0; i < name.size(); ++i)
        hashes[i % 2] = (hashes[i % 2] * 33) ^ static_cast<unsigned char>(name[i]);
    // The sum wraps at 32 bits too, and the cast keeps those bits, so values from 2^31 upwards
    // come out negative.
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

void AppsflyerProvider::AppLogin() {
    Send("app_login", {});
}

// `balanceId` is sent as given. It is not checked against `BalanceId(levelOrder)`, so the caller
// has to keep the two in step.
void AppsflyerProvider::StartLevel(bool isFake, std::string_view levelType, std::string_view placement, int levelOrder,
                                   int balanceId) {
    Send("g_start_level", {{"is_fake", isFake},
                           {"level_type", levelType},
                           {"placement", placement},
                           {"level_order", levelOrder},
                           {"balance_id", balanceId}});
}

// Unlike the start event it carries a result and no placement.
void AppsflyerProvider::FinishLevel(bool isFake, std::string_view levelType, int levelOrder, int balanceId,
                                    std::string_view result) {
    Send("g_finish_level", {{"is_fake", isFake},
                            {"level_type", levelType},
                            {"level_order", levelOrder},
                            {"balance_id", balanceId},
                            {"result", result}});
}

// Leaves out `balance_id`, which the start and finish events do carry.
void AppsflyerProvider::FailLevel(bool isFake, std::string_view levelType, int levelOrder) {
    Send("g_fail_level", {{"is_fake", isFake}, {"level_type", levelType}, {"level_order", levelOrder}});
}

void AppsflyerProvider::TutorialStep(std::string_view placement, int stepOrder) {
    Send("g_tutorial_step", {{"placement", placement}, {"step_order", stepOrder}});
}

void AppsflyerProvider::BoosterUsed(bool isFake, int type, int levelOrder, int balanceId) {
    Send("booster_used", {{"is_fake", isFake}, {"type", type}, {"level_order", levelOrder}, {"balance_id", balanceId}});
}

void AppsflyerProvider::SecondChanceAction(std::string_view action, bool isFake, int levelOrder, int balanceId) {
    Send("g_second_chance_action",
         {{"action", action}, {"is_fake", isFake}, {"level_order", levelOrder}, {"balance_id", balanceId}});
}

// Has no latency, unlike the video and banner events.
void AppsflyerProvider::InterstitialShow(int count, std::string_view placement, int noAdsFail, int noInetFail) {
    Send("interstitial_show",
         {{"count", count}, {"placement", placement}, {"no_ads_fail", noAdsFail}, {"no_inet_fail", noInetFail}});
}

void AppsflyerProvider::VideoShow(int count, std::string_view placement, int noAdsFail, int noInetFail, float latency) {
    Send("video_show", {{"count", count},
                        {"placement", placement},
                        {"no_ads_fail", noAdsFail},
                        {"no_inet_fail", noInetFail},
                        {"latency", latency}});
}

void AppsflyerProvider::BannerShow(int count, int noAdsFail, int noInetFail, float latency) {
    Send("banner_show",
         {{"count", count}, {"no_ads_fail", noAdsFail}, {"no_inet_fail", noInetFail}, {"latency", latency}});
}

void AppsflyerProvider::AdRevenuePaid(std::string_view adFormat, std::string_view adPlatform, std::string_view adSource,
                                      std::string_view adUnitName, std::string_view currency, float value,
                                      float afRevenue) {
    Send("ad_revenue_paid", {{"ad_format", adFormat},
                             {"ad_platform", adPlatform},
                             {"ad_source", adSource},
                             {"ad_unit_name", adUnitName},
                             {"currency", currency},
                             {"value", value},
                             {"af_revenue", afRevenue}});
}

void AppsflyerProvider::AdImpression(std::string_view adFormat, std::string_view adPlatform, std::string_view adSource,
                                     std::string_view adUnitName, std::string_view currency, float value) {
    Send("ad_impression", {{"ad_format", adFormat},
                           {"ad_platform", adPlatform},
                           {"ad_source", adSource},
                           {"ad_unit_name", adUnitName},
                           {"currency", currency},
                           {"value", value}});
}

// `afGuantity` goes out under the key "af_quantity".
void AppsflyerProvider::AfPurchase(std::string_view afCurrency, std::string_view afContentId, float afRevenue,
                                   int afGuantity) {
    Send("af_purchase", {{"af_currency", afCurrency},
                         {"af_content_id", afContentId},
                         {"af_revenue", afRevenue},
                         {"af_quantity", afGuantity}});
}

// Makes three reports out of one payment, each with the same amount. Call it once per paid ad, as
// nothing here filters repeats.
void AppsflyerProvider::ReportAdRevenue(std::string_view adFormat, float usdRevenue) {
    platform::Platform::Current().attribution->ReportAdRevenue(usdRevenue, "USD");
    // The format doubles as the ad unit name, and the revenue fills both `value` and `af_revenue`.
    // The literals become string_views at this call, so `Pair` later treats them as text.
    AdRevenuePaid(adFormat, "Yandex", "Unknown", adFormat, "USD", usdRevenue, usdRevenue);
    AdImpression(adFormat, "Yandex", "Unknown", adFormat, "USD", usdRevenue);
}

}  // namespace services
