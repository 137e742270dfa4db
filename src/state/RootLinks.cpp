#include "state/RootLinks.h"

namespace state::root {

User* Profile() { return nullptr; }
OffersController* Catalogue() { return nullptr; }
std::string Text(int) { return {}; }
void SetProperty(std::string_view, int) {}
void SetProperty(std::string_view, bool) {}
void SetProperty(std::string_view, const std::string&) {}
void ReportLevel(int) {}
void ReportCoinPurchase(std::string_view, int) {}
void ReportLocationObject(std::string_view, int, int, std::string_view, std::string_view) {}
void ReportAdRevenue(std::string_view, float, float, bool) {}
void SendSaveToCloud(const std::string&) {}
void SwitchBanner(bool) {}
bool IsPayingWithAds() { return false; }
std::optional<int> LevelTestDifficulty() { return {}; }
void UpdateBattlePasButton() {}
void RemoveBattlePasButton() {}
void RemoveEventOfferButton(EventOffer&) {}

}  // namespace state::root
