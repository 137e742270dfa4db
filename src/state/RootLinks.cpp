/*
 * Forwards what the player's state needs to the managers and the home screen, and hands a few
 * answers back. Managers are looked up through Find on every call and no pointer is kept, so a
 * manager that appears or goes away between calls needs no notice here. Home screen calls pass
 * through HasHomeScreen first. Queries turn a missing manager into a neutral answer: false for
 * IsPayingWithAds, an empty optional for LevelTestDifficulty.
 */
#include "state/RootLinks.h"

#include "devtools/TestManager.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/home/buttons/BattlePasButton.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsflyerProvider.h"
#include "services/cloud/CloudSaveController.h"
#include "services/purchases/PurchasesManager.h"

namespace state::root {

namespace {

template <class Manager>
Manager* Find() {
    return frame::MainController::Find<Manager>();
}

bool HasHomeScreen() {
    // The controller is tested before Root() is asked for its scene, so the order of the two
    // conditions matters.
    return frame::MainController::Instance && frame::Root().HasMainScene();
}

template <class Value>
void ReportProperty(std::string_view name, const Value& value) {
    if (auto* analytics = Find<services::AnalyticsManager>()) analytics->SetCustomProperty(name, value);
}

}  // namespace

User* Profile() {
    return Find<User>();
}

OffersController* Catalogue() {
    return Find<OffersController>();
}

std::string Text(int id) {
    return frame::Tr(id);
}

void SetProperty(std::string_view name, int value) {
    ReportProperty(name, value);
}

// A bare string literal would choose this overload, because pointer to bool ranks above a
// conversion to std::string. Pass text as a std::string.
void SetProperty(std::string_view name, bool value) {
    ReportProperty(name, value);
}

void SetProperty(std::string_view name, const std::string& value) {
    ReportProperty(name, value);
}

void ReportLevel(int levelId) {
    if (auto* analytics = Find<services::AnalyticsManager>()) analytics->SetUserLevel(levelId);
}

void ReportCoinPurchase(std::string_view purchaseName, int cost) {
    if (auto* analytics = Find<services::AnalyticsManager>()) analytics->InAppPurchase(purchaseName, cost);
}

// The caller supplies the key of the third parameter as well as its value, so one function serves
// different kinds of object.
void ReportLocationObject(std::string_view event, int farmId, int locationId, std::string_view nameKey,
                          std::string_view name) {
    if (auto* analytics = Find<services::AnalyticsManager>()) {
        analytics->CustomEvent(event, {{"farm_id", std::to_string(farmId)},
                                       {"location_id", std::to_string(locationId)},
                                       {std::string(nameKey), std::string(name)}});
    }
}

void ReportAdRevenue(std::string_view adFormat, float usdRevenue, float usdTotal, bool needCustomEvent) {
    auto* analytics = Find<services::AnalyticsManager>();
    if (!analytics) return;
    analytics->SetCustomProperty("ad_revenue", usdTotal);
    // The flag holds back this event alone. The event carries the revenue of one ad, while the
    // property above carries the running total.
    if (needCustomEvent) analytics->CustomEvent("ad_revenue_usd", "usd", usdRevenue);
    services::AppsflyerProvider::ReportAdRevenue(adFormat, usdRevenue);
}

void SendSaveToCloud(const std::string& save) {
    if (auto* cloud = Find<services::CloudSaveController>()) cloud->TrySendSaveToCloud(save);
}

// Hiding is passed on every time. Showing stops early when a banner is already up, so a visible
// banner is not refreshed again.
void SwitchBanner(bool enable) {
    auto* ads = Find<services::AdvertisingManager>();
    if (!ads) return;
    if (!enable) return ads->HideAllBanners();
    if (ads->IsBannerShownNow()) return;
    ads->RefreshBanner();
    ads->ShowBanner();
}

bool IsPayingWithAds() {
    const auto* purchases = Find<services::PurchasesManager>();
    return purchases && purchases->GetTypePurchaser() == services::TypePurchaser::Advertising;
}

std::optional<int> LevelTestDifficulty() {
    const auto* tests = Find<devtools::TestManager>();
    // An absent manager and an idle one both give an empty optional, so a caller can fall back to
    // the player's own difficulty.
    return tests && tests->IsRun() ? std::optional(tests->GetGameDifficulty()) : std::nullopt;
}

void UpdateBattlePasButton() {
    // The button is tested separately, since the home screen can exist without it.
    if (HasHomeScreen() && mainboard::Home().BattlePasButton) mainboard::Home().BattlePasButton->OnUpdate();
}

void RemoveBattlePasButton() {
    if (HasHomeScreen()) mainboard::Home().RemoveBattlePasButton();
}

void RemoveEventOfferButton(EventOffer& offer) {
    if (HasHomeScreen()) mainboard::Home().RemoveEventOfferButton(offer);
}

}  // namespace state::root
