#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/Vocabulary.h"

// Everything the player's state asks of the rest of the game. The profile is loaded before the services and screens
// exist and is saved while they go, so each of these does nothing while its target is absent.
namespace state {

class EventOffer;
class OffersController;
class User;

namespace root {

/// Null without a root.
User* Profile();
OffersController* Catalogue();
std::string Text(int id);

void SetProperty(std::string_view name, int value);
void SetProperty(std::string_view name, bool value);
void SetProperty(std::string_view name, const std::string& value);
void ReportLevel(int levelId);
void ReportCoinPurchase(std::string_view purchaseName, int cost);
void ReportLocationObject(std::string_view event, int farmId, int locationId, std::string_view nameKey,
                          std::string_view name);
void ReportAdRevenue(std::string_view adFormat, float usdRevenue, float usdTotal, bool needCustomEvent);

void SendSaveToCloud(const std::string& save);
void SwitchBanner(bool enable);
bool IsPayingWithAds();
/// Set while a level test runs.
std::optional<int> LevelTestDifficulty();

void UpdateBattlePasButton();
void RemoveBattlePasButton();
void RemoveEventOfferButton(EventOffer& offer);

}  // namespace root

}  // namespace state
