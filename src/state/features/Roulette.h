/*
 * Declares the rules of the prize wheel over its saved record, which holds the free spin's
 * countdown and whether the wheel was shown. The prize list and the price need no instance, while
 * the rest works on one player's data. The button is kept outside the saved record.
 */
#pragma once

#include "state/features/TypeRoulette.h"
#include "state/profile/ProfileData.h"
#include "state/profile/ProfileRecord.h"
#include "state/rewards/RewardsData.h"

namespace mainboard {
class RouletteButton;
}

namespace state {

/// The prize wheel and its daily free spin.
class Roulette : public ProfileRecord<RouletteData> {
public:
    using ProfileRecord::ProfileRecord;

    // One day in seconds, and also the most that `ProfileData::Repair` leaves on the saved timer.
    static constexpr double FreeSpinPeriod = 86400;
    static constexpr std::string_view GetButtonPrefab() { return "Prefabs/MainBoard/Screens/Main/RouletteButton"; }
    /// The ten sectors, in order.
    static RewardsData GetRewardsData(TypeRoulette typeRoulette);
    /// In coins.
    static int GetSpinCost();

    bool IsAvailable() const;
    bool CheckWasTheFirstShow() const { return _data.wasTheFirstShow; }
    void OnWasTheFirstShow();

    // A new profile starts with the timer at 0, so its first spin is free.
    bool IsHaveFreeSpin() const { return _data.timeUntilFreeSpin <= 0; }
    double GetTimeUntilFreeSpin() const { return _data.timeUntilFreeSpin; }
    void OnStartFreeSpin();
    /// Shortens the wait by `delta` seconds.
    void ChangeTimeUntilFreeSpin(double delta);
    void UpdateTime(double deltaTime);

    void SetButton(const Ref<mainboard::RouletteButton>& button) { _button = button; }
    void UpdateButton() const;

private:
    Ref<mainboard::RouletteButton> _button;
};

}  // namespace state
