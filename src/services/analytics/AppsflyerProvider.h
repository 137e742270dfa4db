/*
 * Declares a stateless set of static calls, one for each attribution event, so no object is needed
 * and calls don't depend on one another. Each call reaches the current platform's attribution
 * service directly, which therefore has to exist by then. Ids and counters come from the caller.
 */
#pragma once

#include <string_view>

namespace services {

/// Sends the attribution events. Every value goes out as text.
class AppsflyerProvider {
public:
    /// The `balanceId` that goes with a level number.
    static int BalanceId(int levelOrder);

    static void AppLogin();
    // `balanceId` is meant to come from `BalanceId` for the same `levelOrder`.
    static void StartLevel(bool isFake, std::string_view levelType, std::string_view placement, int levelOrder,
                           int balanceId);
    static void FinishLevel(bool isFake, std::string_view levelType, int levelOrder, int balanceId,
                            std::string_view result);
    static void FailLevel(bool isFake, std::string_view levelType, int levelOrder);
    static void TutorialStep(std::string_view placement, int stepOrder);
    static void BoosterUsed(bool isFake, int type, int levelOrder, int balanceId);
    static void SecondChanceAction(std::string_view action, bool isFake, int levelOrder, int balanceId);

    // The counts are sent as they stand; no running total is kept here.
    static void InterstitialShow(int count, std::string_view placement, int noAdsFail, int noInetFail);
    static void VideoShow(int count, std::string_view placement, int noAdsFail, int noInetFail, float latency);
    static void BannerShow(int count, int noAdsFail, int noInetFail, float latency);
    // `value` and `afRevenue` are separate parameters, though `ReportAdRevenue` passes one amount
    // for both.
    static void AdRevenuePaid(std::string_view adFormat, std::string_view adPlatform, std::string_view adSource,
                              std::string_view adUnitName, std::string_view currency, float value, float afRevenue);
    static void AdImpression(std::string_view adFormat, std::string_view adPlatform, std::string_view adSource,
                             std::string_view adUnitName, std::string_view currency, float value);
    // Not part of `ReportAdRevenue`; it has to be called on its own.
    static void AfPurchase(std::string_view afCurrency, std::string_view afContentId, float afRevenue, int afGuantity);

    /// All that one ad's revenue causes: the ad-revenue report, `AdRevenuePaid` and `AdImpression`.
    static void ReportAdRevenue(std::string_view adFormat, float usdRevenue);
};

}  // namespace services
