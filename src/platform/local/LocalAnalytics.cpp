/*
 * Translates the calls of the analytics interface into named events with parameters. They all pass
 * through CustomEvent, which hands them to the event log under one sink. Nothing is remembered
 * between calls, so no call depends on an earlier one.
 */
#include "platform/local/LocalAnalytics.h"

#include "platform/Platform.h"

namespace platform {

void LocalAnalytics::Start(std::string_view, std::string_view) {
    CustomEvent("session_start", {{"user_id", UserId()}});
}

std::string LocalAnalytics::UserId() const {
    return Platform::Current().device.id;
}

void LocalAnalytics::SetLevel(int level) {
    CustomEvent("user_level", {{"level", level}});
}

void LocalAnalytics::SetUserData(std::string_view name, const EventValue& value) {
    // The property's name becomes the key of the parameter, not its value.
    CustomEvent("user_property", {{std::string(name), value}});
}

void LocalAnalytics::RealPayment(std::string_view transactionId, float price, std::string_view product,
                                 std::string_view currency) {
    // The price is a float and becomes an EventValue by way of its text, so 4.99 is logged as
    // 4.99.
    CustomEvent("real_payment",
                {{"transaction_id", transactionId}, {"price", price}, {"product", product}, {"currency", currency}});
}

void LocalAnalytics::VirtualPurchase(std::string_view id, std::string_view type, int amount, int price,
                                     std::string_view currency) {
    CustomEvent("virtual_purchase",
                {{"id", id}, {"type", type}, {"amount", amount}, {"price", price}, {"currency", currency}});
}

void LocalAnalytics::CustomEvent(std::string_view name, const EventParams& params) {
    _log.Write("analytics", name, params);
}

void LocalAnalytics::TutorialStep(int step) {
    CustomEvent("tutorial_step", {{"step", step}});
}

void LocalAnalytics::StartProgression(std::string_view location) {
    CustomEvent("progression_start", {{"location", location}});
}

void LocalAnalytics::EndProgression(std::string_view location, const Progression& result) {
    EventParams params = {{"location", location}, {"success", result.success}, {"duration", result.seconds}};
    // The prefixes keep the two lists apart: coins both earned and spent become "earned.coins" and
    // "spent.coins". Without them the later entry would replace the earlier one in the log, where
    // keys are unique.
    for (const auto& [name, count] : result.earned) params.emplace_back("earned." + name, count);
    for (const auto& [name, count] : result.spent) params.emplace_back("spent." + name, count);
    CustomEvent("progression_end", params);
}

}  // namespace platform
