/*
 * Prices boosters and other extras by how many times the player has already bought them. Each item
 * has a ladder of prices read from JSON, and `PriceOn` picks the step.
 */
#include "state/settings/PriceSettings.h"

#include "engine/resources/Json.h"

namespace state {

using level::TypeBooster;

namespace {

// Used for an empty ladder and for a booster type that has none.
constexpr int FallbackPrice = 100;

// On a ladder of 100, 150, 200 the first purchase (`countBuy` 0) costs 100, the second 150, and a
// sixth still 200; a negative count gives 100. The empty case is tested first, because the upper
// bound would otherwise be -1, below the lower one.
int PriceOn(const std::vector<int>& ladder, int countBuy) {
    return ladder.empty() ? FallbackPrice : ladder[std::clamp(countBuy, 0, static_cast<int>(ladder.size()) - 1)];
}

}  // namespace

PriceSettings::PriceSettings(const engine::Json& json) {
    json["undoPrices"].Read(_undoPrices);
    json["boomerangPrices"].Read(_boomerangPrices);
    json["shufflePrices"].Read(_shufflePrices);
    json["bombPrices"].Read(_bombPrices);
    json["addSlot"].Read(_addSlot);
    json["removeThreeChips"].Read(_removeThreeChips);
    json["additionalTime"].Read(_additionalTime);
    json["rouleteSpinCost"].Read(_rouleteSpinCost);
    // Comes after the last read, so that only keys unknown to this constructor are left to reject.
    json.RejectUnreadKeys();
}

int PriceSettings::GetPriceBooster(TypeBooster typeBooster, int countBuy) const {
    switch (typeBooster) {
        case TypeBooster::Undo: return PriceOn(_undoPrices, countBuy);
        case TypeBooster::Boomerang: return PriceOn(_boomerangPrices, countBuy);
        case TypeBooster::Shuffle: return PriceOn(_shufflePrices, countBuy);
        case TypeBooster::Bomb: return PriceOn(_bombPrices, countBuy);
        case TypeBooster::AddSlot: return PriceOn(_addSlot, countBuy);
        default: return FallbackPrice;
    }
}

int PriceSettings::GetPriceRemoveThreeChips(int countBuy) const {
    return PriceOn(_removeThreeChips, countBuy);
}

int PriceSettings::GetPriceAdditionalTime(int countBuy) const {
    return PriceOn(_additionalTime, countBuy);
}

}  // namespace state
