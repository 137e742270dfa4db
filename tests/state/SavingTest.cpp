/*
 * Checks how a profile is written, read back and kept within its limits. Most tests put a text
 * into preferences held in memory, load a user from it and look at the result, or change a user
 * and look at the text. Loading and Init are separate steps: a broken save is noticed by the first
 * and replaced by the second. Later changes wait in memory until OnUpdate writes them.
 */
#include <climits>

#include "engine/core/Strings.h"
#include "engine/resources/Json.h"
#include "state/ProfileFixture.h"
#include "state/TestFarms.h"
#include "state/profile/Counting.h"

namespace state {
namespace {

using level::TypeBooster;
using ProfileSaving = ProfileFixture;

// Players' saves look like this; every value differs from its default.
const std::string FullSave = ReplaceAll(R"({"countGameLaunches":3,"currentVersionGame":4,"soundEnabled":false,
"musicEnabled":false,"vibrationEnabled":false,"setChips":2,"currentFarmId":5,"currentLocationId":6,"currentLevelId":107,
"currentLevelXml":100,"repeatLevelXml":37,"newLevelsAreOver":true,"countCoins":8,"countStar":9,"hearts":2,
"unlimitedHeartsTime":10.5,"timeToRegenerateHeart":11.5,"levelStarted":true,"gameResult":-12,"gameDifficulty":3,
"countLevelPassed":13,"countLevelFailed":14,"timeStamp":63933894000123,"counterInterstitial":15,"countShowRateDialog":16,
"undoCount":17,"boomerangCount":18,"shuffleCount":19,"bombCount":20,"addSlotCount":21,"latestPurchases":["a","b"],
"starChest":{"countStar":22},"advertisingReward":{"currentProgress":23},
"roulette":{"timeUntilFreeSpin":24.5,"wasTheFirstShow":true},
"battlePas":{"isActive":true,"sid":12345,"remainingActiveTime":25.5,"timeToRegeneration":26.5,"progress":27,
"currentChainLink":28,"prizesConsumed":["1_1"],"goldPassWasPurchased":true},
"moneyBox":{"collectedReward":29,"enableBanner":true,"takenReward":30,"gameTime":31.5},
"eventOffers":{"timeWithoutOffer":32.5,"showHistory":["c"],"eventOffers":[{"sku":"c","nameOffer":"Ярмарка",
"updateTimeOnlyPlayMode":true,"remainingActiveTime":33.5,"wasTheFirstShow":true}]},
"flags":[{"_name":"cut_scene","_value":"cut_scene"}]})",
                                        "\n", "");

// The long form is read back and written short, and must equal the starting text character for
// character. A lost key, a changed order or a number written differently would show, since no
// value there is a default.
TEST_F(ProfileSaving, TheFormatKeepsEveryKeyInOrderInBothForms) {
    const std::string pretty = ProfileData::Parse(FullSave).value().ToJson(true);
    EXPECT_EQ(Json::Parse(pretty).Members().size(), 38u);
    EXPECT_EQ(ProfileData::Parse(pretty).value().ToJson(false), FullSave);
}

// A missing key inside a nested object keeps its default too: the money box has 100 although only
// takenReward was given. Filling in defaults does not mark the profile as changed.
TEST_F(ProfileSaving, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto user = Load(R"({"later": [1], "countCoins": 70, "moneyBox": {"takenReward": 5}})");
    EXPECT_EQ(user->GetCountCoins(), 70);
    EXPECT_EQ(user->GetCountHearts(), 5);
    EXPECT_EQ(user->MoneyBox().GetCollectedRewards(), 100);
    EXPECT_FALSE(user->IsDirty());
}

// A single value of the wrong kind rejects the whole text, so the 9 coins beside the bad hearts
// are not taken over. The text moves to its own key unchanged before a new profile is written.
TEST_F(ProfileSaving, AnUnreadableTextIsPutAsideAndThePlayerStartsAnew) {
    for (const char* text : {"{", "[]", "null", R"({"countCoins": 9, "hearts": "3"})", R"({"flags": [7]})"}) {
        const auto user = Load(text);
        EXPECT_TRUE(user->IsDirty()) << text;
        user->Init();
        EXPECT_EQ(Saved().countCoins, 0);
        EXPECT_EQ(SavedText(User::UnreadableSaveKey), text);
    }
    // An empty text is a new player and not a broken save, so it must not replace the text put
    // aside earlier.
    Load("")->Init();
    EXPECT_NE(SavedText(User::UnreadableSaveKey), "");
}

TEST_F(ProfileSaving, ValuesOutOfRangeLeaveAGameThatCanBePlayed) {
    // Numbers far beyond int have to be limited before they are converted, as converting them
    // directly is undefined in C++. Each value here is out of range in its own way: coins of -5
    // become 0, hearts of -2 become 5, and too many bombs become MaxCount.
    const auto user = Load(R"({"currentLevelId": 1e30, "currentLevelXml": 5000, "newLevelsAreOver": true,
        "currentFarmId": 99, "currentLocationId": -4, "setChips": 9, "countCoins": -5, "hearts": -2, "gameDifficulty": 40,
        "bombCount": 99999999999, "unlimitedHeartsTime": -1, "timeStamp": -1e30, "gameResult": -1e30, "levelStarted": true,
        "battlePas": {"isActive": true, "sid": -2147483648, "currentChainLink": 2147483647, "progress": 1e12}})");
    user->Init();
    EXPECT_EQ(user->GetCurrentLevelXml(), GameSettings::Instance().StartLevelToRepeat);
    EXPECT_TRUE(user->IsCurrentLocation(1, 1));
    EXPECT_EQ(user->GetCurrentSetNumberChip(), 1);
    EXPECT_EQ(user->GetCountCoins(), 0);
    EXPECT_EQ(user->GetCountHearts(), 5);
    EXPECT_EQ(user->GetCountBooster(TypeBooster::Bomb), MaxCount);
    EXPECT_EQ(user->GetCurrentGameDifficulty(), 1);
    EXPECT_EQ(user->BattlePas().GetCurrentChainLinkId(), 30);
    EXPECT_EQ(user->BattlePas().GetChain().size(), 30u);
    EXPECT_EQ(Load(R"({"currentLevelId": -3, "currentLevelXml": 0})")->GetCurrentLevelXml(), 1);
}

// Farm 2 without a location starts at its first. Location 2 of farm 2 sends the player to the
// first one without a completed flag, here farm 1, location 2. Once that and farm 2, location 1
// are flagged too, he ends up at the latter.
TEST_F(ProfileSaving, APlayerOnNoLocationGoesToTheFirstUnfinishedOne) {
    const TestFarms farms;
    EXPECT_TRUE(Start({.currentFarmId = 2})->IsCurrentLocation(2, 1));

    ProfileData lost{.currentFarmId = 2, .currentLocationId = 2, .flags = {{"farm_1_location_1_completed"}}};
    EXPECT_TRUE(Start(lost)->IsCurrentLocation(1, 2));
    lost.flags.insert(lost.flags.end(), {{"farm_1_location_2_completed"}, {"farm_2_location_1_completed"}});
    EXPECT_TRUE(Start(lost)->IsCurrentLocation(2, 1));
}

TEST_F(ProfileSaving, CountersStopAtBothEnds) {
    User user({.countCoins = 300, .countStar = 1, .undoCount = 1});
    // Spending more than there is stops at 0, while setting a negative count is ignored and keeps
    // the old star.
    user.DecrementCountCoins(500, "", false);
    user.SetCountStar(-1, false);
    EXPECT_EQ(user.GetCountCoins(), 0);
    EXPECT_EQ(user.GetCountStar(), 1);

    // Adding INT_MAX to a count above 0 would overflow an int, and INT_MIN cannot even be negated
    // in one. Both must end at MaxCount; taking away a negative number adds.
    user.IncrementCountStart(INT_MAX, false);
    user.IncrementCountHearts(INT_MAX, false);
    user.DecrementCountBooster(TypeBooster::Undo, INT_MIN, false);
    EXPECT_EQ(user.GetCountStar(), MaxCount);
    EXPECT_EQ(user.GetCountHearts(), MaxCount);
    EXPECT_EQ(user.GetCountBooster(TypeBooster::Undo), MaxCount);
}

TEST_F(ProfileSaving, ChangesAreWrittenByTheNextStepAndOnlyThen) {
    const auto user = Start({});
    user->IncrementCountCoins(5, true);
    // This byte is not valid UTF-8. The save must still be readable with it, or Saved() would fail
    // below.
    user->SetFlag("damaged", "\xff");
    EXPECT_EQ(Saved().countCoins, 0);
    user->OnUpdate();
    EXPECT_EQ(Saved().countCoins, 5);

    // The clock moves on by a second, so a needless second write would show up as a new time
    // stamp.
    const auto written = Saved().timeStamp;
    platform.clock->Advance(1);
    user->OnUpdate();
    EXPECT_EQ(Saved().timeStamp, written);
}

// After ChangeSave the user in memory is out of date, so neither a step nor a direct Save may
// write it over the new text. The same holds after RemoveSave when the game loses focus, which
// would otherwise bring the removed save back.
TEST_F(ProfileSaving, AReplacedOrRemovedSaveIsNeverOverwritten) {
    User adopting, removing;
    adopting.ChangeSave(FullSave);
    adopting.IncrementCountCoins(5, true);
    adopting.OnUpdate();
    adopting.Save(false);
    EXPECT_EQ(SavedText(), FullSave);

    removing.RemoveSave();
    removing.OnApplicationFocus(false);
    EXPECT_EQ(SavedText(), "");
}

// The eleventh purchase pushes out the first, so the list begins with "2".
TEST_F(ProfileSaving, TheLastTenPurchasesAreRemembered) {
    User user;
    EXPECT_FALSE(user.IsPayer());
    EXPECT_EQ(user.GetLastPurchaseSku(), "");
    for (int i = 1; i <= 11; ++i) user.SavePurchase(std::to_string(i));
    EXPECT_EQ(user.Data().latestPurchases.front(), "2");
    EXPECT_EQ(user.GetLastPurchaseSku(), "11");
}

// Clearing a flag that is not there changes nothing, so nothing needs saving. Names are
// case-sensitive, and a flag with an empty value still counts as set.
TEST_F(ProfileSaving, FlagsAreReplacedInPlaceAndReadAsNumbers) {
    User user;
    user.ClearFlag("absent");
    EXPECT_FALSE(user.IsDirty());

    user.SetFlag("first", "true");
    user.SetFlag("empty", "");
    EXPECT_TRUE(user.IsHaveFlag("empty"));
    EXPECT_FALSE(user.IsHaveFlag("Empty"));
    // "true" is not a number and counts as 0, so adding 2 gives 2. The flag keeps its place at the
    // front instead of being added again.
    EXPECT_EQ(user.AddDeltaToFlag("first", 2), 2);
    EXPECT_EQ(user.Data().flags.size(), 2u);
    EXPECT_EQ(user.Data().flags.front()._value, "2");

    // A comma separates thousands, so 1200.5 plus 0.25 is 1200.75. Small floats must survive being
    // stored as text, and "nan" reads as 0 so that it cannot spread into later sums.
    user.SetFlag("sum", "1,200.5");
    EXPECT_EQ(user.AddDeltaToFlag("sum", 0.25f), 1200.75f);
    user.SetFlag("sum", 1.23e-5f);
    EXPECT_EQ(user.GetFlagFloat("sum"), 1.23e-5f);
    user.SetFlag("sum", "nan");
    EXPECT_EQ(user.GetFlagFloat("sum"), 0);
}

}  // namespace
}  // namespace state
