#pragma once

#include <vector>

#include "level/TypeBooster.h"

namespace engine {
class Json;
}

namespace state {

/// Coin prices. They climb with `countBuy`, the purchases already made in this attempt, and stay on the last step.
class PriceSettings {
public:
    PriceSettings() = default;
    explicit PriceSettings(const engine::Json& json);

    int GetPriceBooster(level::TypeBooster typeBooster, int countBuy) const;
    int GetPriceRemoveThreeChips(int countBuy) const;
    int GetPriceAdditionalTime(int countBuy) const;
    int RouleteSpinCost() const { return _rouleteSpinCost; }

private:
    std::vector<int> _undoPrices;
    std::vector<int> _boomerangPrices;
    std::vector<int> _shufflePrices;
    std::vector<int> _bombPrices;
    std::vector<int> _addSlot;
    std::vector<int> _removeThreeChips;
    std::vector<int> _additionalTime;
    int _rouleteSpinCost = 0;
};

}  // namespace state
