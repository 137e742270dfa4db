/*
 * Turns a profile into JSON text and back. Each `Fields` overload visits one record's members with
 * their keys, and the templates `Read` and `Write` pass it a callback that either fills a member
 * from the JSON or copies it into an object. Both call themselves for nested records and list
 * items until they reach numbers, booleans and strings. `Parse` reads into a default profile and
 * then decides whether to keep it; it leaves numbers as they stand in the text, for `Repair` to
 * bring into range.
 */
#include <nlohmann/json.hpp>

#include "engine/resources/Json.h"
#include "state/profile/ProfileData.h"

namespace state {

namespace {

// Ignores `const`, so that one overload takes a record to be filled as well as a constant one to
// be written. It also keeps the overloads apart, as they are otherwise templates with the same
// parameters.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record's keys in their saved order, listed once for both reading and writing.

void Fields(Is<FlagInfo> auto& flag, auto field) {
    field("_name", flag._name);
    field("_value", flag._value);
}

void Fields(Is<StarChestData> auto& chest, auto field) {
    field("countStar", chest.countStar);
}

void Fields(Is<AdvertisingRewardData> auto& reward, auto field) {
    field("currentProgress", reward.currentProgress);
}

void Fields(Is<RouletteData> auto& roulette, auto field) {
    field("timeUntilFreeSpin", roulette.timeUntilFreeSpin);
    field("wasTheFirstShow", roulette.wasTheFirstShow);
}

void Fields(Is<BattlePasData> auto& pass, auto field) {
    field("isActive", pass.isActive);
    field("sid", pass.sid);
    field("remainingActiveTime", pass.remainingActiveTime);
    field("timeToRegeneration", pass.timeToRegeneration);
    field("progress", pass.progress);
    field("currentChainLink", pass.currentChainLink);
    field("prizesConsumed", pass.prizesConsumed);
    field("goldPassWasPurchased", pass.goldPassWasPurchased);
}

void Fields(Is<MoneyBoxData> auto& box, auto field) {
    field("collectedReward", box.collectedReward);
    field("enableBanner", box.enableBanner);
    field("takenReward", box.takenReward);
    field("gameTime", box.gameTime);
}

void Fields(Is<EventOffer> auto& offer, auto field) {
    field("sku", offer.sku);
    field("nameOffer", offer.nameOffer);
    field("updateTimeOnlyPlayMode", offer.updateTimeOnlyPlayMode);
    field("remainingActiveTime", offer.remainingActiveTime);
    field("wasTheFirstShow", offer.wasTheFirstShow);
}

void Fields(Is<EventOffersData> auto& offers, auto field) {
    field("timeWithoutOffer", offers.timeWithoutOffer);
    field("showHistory", offers.showHistory);
    field("eventOffers", offers.eventOffers);
}

// A new member of `ProfileData` needs a line here too: without one it is neither saved nor loaded,
// and has its default again after each load.
void Fields(Is<ProfileData> auto& profile, auto field) {
    field("countGameLaunches", profile.countGameLaunches);
    field("currentVersionGame", profile.currentVersionGame);
    field("soundEnabled", profile.soundEnabled);
    field("musicEnabled", profile.musicEnabled);
    field("vibrationEnabled", profile.vibrationEnabled);
    field("setChips", profile.setChips);
    field("currentFarmId", profile.currentFarmId);
    field("currentLocationId", profile.currentLocationId);
    field("currentLevelId", profile.currentLevelId);
    field("currentLevelXml", profile.currentLevelXml);
    field("repeatLevelXml", profile.repeatLevelXml);
    field("newLevelsAreOver", profile.newLevelsAreOver);
    field("countCoins", profile.countCoins);
    field("countStar", profile.countStar);
    field("hearts", profile.hearts);
    field("unlimitedHeartsTime", profile.unlimitedHeartsTime);
    field("timeToRegenerateHeart", profile.timeToRegenerateHeart);
    field("levelStarted", profile.levelStarted);
    field("gameResult", profile.gameResult);
    field("gameDifficulty", profile.gameDifficulty);
    field("countLevelPassed", profile.countLevelPassed);
    field("countLevelFailed", profile.countLevelFailed);
    field("timeStamp", profile.timeStamp);
    field("counterInterstitial", profile.counterInterstitial);
    field("countShowRateDialog", profile.countShowRateDialog);
    field("undoCount", profile.undoCount);
    field("boomerangCount", profile.boomerangCount);
    field("shuffleCount", profile.shuffleCount);
    field("bombCount", profile.bombCount);
    field("addSlotCount", profile.addSlotCount);
    field("latestPurchases", profile.latestPurchases);
    field("starChest", profile.starChest);
    field("advertisingReward", profile.advertisingReward);
    field("roulette", profile.roulette);
    field("battlePas", profile.battlePas);
    field("moneyBox", profile.moneyBox);
    field("eventOffers", profile.eventOffers);
    field("flags", profile.flags);
}

// Strings are named here because a string is a range as well: `Read` and `Write` test for scalars
// first, so it is not split into characters.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Scalar<T>) {
        json.Read(value);
    } else if constexpr (std::ranges::range<T>) {
        // Items are appended, so the list must start out empty, as it does in a default profile.
        // `emplace_back` returns the new element, which is then filled in place.
        for (const Json& item : json.Items()) Read(item, value.emplace_back());
    } else {
        Fields(value, [&json](const char* key, auto& field) { Read(json[key], field); });
    }
}

// The ordered type keeps keys as `Fields` lists them; plain `nlohmann::json` would sort them by
// name.
template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        auto object = nlohmann::ordered_json::object();
        Fields(value, [&object](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    }
}

}  // namespace

std::optional<ProfileData> ProfileData::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    ProfileData profile;
    Read(json, profile);
    // Tested after reading, since a value of the wrong kind shows up only when it is read. The
    // object test turns away well-formed text such as `[]`, which has no keys to read.
    if (!json.IsObject() || json.HasErrors()) return std::nullopt;
    return profile;
}

std::string ProfileData::ToJson(bool prettyPrint) const {
    // A flag with a damaged character must not stop the whole profile from being saved.
    return Write(*this).dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace state
