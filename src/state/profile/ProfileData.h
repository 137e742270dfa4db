#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/features/EventOffer.h"

// What a profile saves. Members are named after their keys in the saved text, and their defaults are a new player's.
// Timers are seconds, held as doubles because a float loses a frame's time against a fortnight.
namespace state {

struct FlagInfo {
    std::string _name;
    std::string _value;
};

struct StarChestData {
    int countStar = 0;
};

struct AdvertisingRewardData {
    int currentProgress = 0;
};

struct RouletteData {
    double timeUntilFreeSpin = 0;
    bool wasTheFirstShow = false;
};

struct BattlePasData {
    bool isActive = false;
    /// The seed of the season's prizes.
    int sid = 0;
    double remainingActiveTime = 0;
    double timeToRegeneration = 0;
    /// Keys not yet spent on links.
    int progress = 0;
    int currentChainLink = 0;
    std::vector<std::string> prizesConsumed;
    bool goldPassWasPurchased = false;
};

struct MoneyBoxData {
    int collectedReward = 100;
    bool enableBanner = false;
    int takenReward = 0;
    double gameTime = 0;
};

struct EventOffersData {
    double timeWithoutOffer = 0;
    std::vector<std::string> showHistory;
    /// A list, because dialogs and buttons hold on to its elements.
    std::list<EventOffer> eventOffers;
};

struct ProfileData {
    /// Missing keys keep their defaults and unknown ones are ignored. Gives nothing for a malformed text or one with a
    /// value of the wrong kind.
    static std::optional<ProfileData> Parse(std::string_view text);
    std::string ToJson(bool prettyPrint) const;
    /// Brings every value into the range that the game can play on from.
    void Repair();

    int countGameLaunches = 0;
    int currentVersionGame = -1;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool vibrationEnabled = true;
    int setChips = 1;
    int currentFarmId = 1;
    int currentLocationId = 1;
    int currentLevelId = 1;
    /// The file of the next new level; `repeatLevelXml` takes over once `newLevelsAreOver`.
    int currentLevelXml = 1;
    int repeatLevelXml = -1;
    bool newLevelsAreOver = false;
    int countCoins = 0;
    int countStar = 0;
    int hearts = 5;
    double unlimitedHeartsTime = 0;
    /// 0 while no heart is regenerating.
    double timeToRegenerateHeart = 0;
    bool levelStarted = false;
    /// +n after n wins in a row, -n after n losses.
    int gameResult = 0;
    int gameDifficulty = 0;
    int countLevelPassed = 0;
    int countLevelFailed = 0;
    /// When the text was written, in milliseconds of the trusted clock.
    std::int64_t timeStamp = 0;
    int counterInterstitial = 0;
    int countShowRateDialog = 0;
    int undoCount = 0;
    int boomerangCount = 0;
    int shuffleCount = 0;
    int bombCount = 0;
    int addSlotCount = 0;
    std::vector<std::string> latestPurchases;
    StarChestData starChest;
    AdvertisingRewardData advertisingReward;
    RouletteData roulette;
    BattlePasData battlePas;
    MoneyBoxData moneyBox;
    EventOffersData eventOffers;
    std::vector<FlagInfo> flags;
};

}  // namespace state
