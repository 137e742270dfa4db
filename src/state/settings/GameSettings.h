#pragma once

#include "frame/Vocabulary.h"
#include "state/settings/PriceSettings.h"

namespace state {

/// The game's tunable numbers, from Data/GameSettings.json.
struct GameSettings {
    /// Reads the file afresh into the one instance.
    static GameSettings& Load();
    /// Loaded on first use.
    static GameSettings& Instance();

    int BaseGameWidth = 0;
    int BaseGameHeight = 0;
    /// The number of level files.
    int MaxCountLevel = 0;
    int MaxCountFarm = 0;
    /// The level file that the game goes back to after the last.
    int StartLevelToRepeat = 0;
    bool EnableNotifications = false;
    state::PriceSettings PriceSettings;
    int CountCoinsRewardForLevel = 0;
    int CountCoinsRewardForAds = 0;
    bool RunInBackground = true;
    bool EnableLogHttpClient = true;
    bool EnableAdvertisingPurchaserInEditor = true;
    bool EnableAdvertisingBanner = true;
    int AdvertisingInWinDialogAfterLevel = 0;
    int AdvertisingBannerAfterLevel = 0;
    int ShowInterstitialAfterLevel = 0;
    /// Levels started between two interstitials.
    int ViewFrequencyInterstitial = 0;

    /// For developers, and never read from the file: ads report completion without showing.
    bool SkipAds = false;

    static inline const Vec2 ScaleChip{1, 1};
    /// The step of the grid that chips lie on.
    static inline const Vec2 SizeChip{125, 149};
    /// How far a chip's picture reaches from its centre.
    static constexpr int ChipBounceShiftXLeft = 62;
    static constexpr int ChipBounceShiftYUp = 76;
    static constexpr int ChipBounceShiftXRight = 62;
    static constexpr int ChipBounceShiftYDown = 98;
    static constexpr int MaxShiftSafeArea = 270;
    static constexpr int CountChipSets = 1;

    /// The size of a chip's picture, which is not `SizeChip`.
    static Vec2 GetSizeChip() {
        return {ChipBounceShiftXLeft + ChipBounceShiftXRight, ChipBounceShiftYUp + ChipBounceShiftYDown};
    }
};

}  // namespace state
