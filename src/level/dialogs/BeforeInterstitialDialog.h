#pragma once

#include "ui/dialog/Dialog.h"

namespace level {

/// Announces an interstitial ad with a clapperboard, shows it, and closes with it.
class BeforeInterstitialDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    using Dialog::Init;
    /// `place` is the ad's placement.
    void Init(std::string place) { _place = std::move(place); }

private:
    void OnShownComplete() override;
    void PlayClapperboard(Callback onComplete);
    void ShowInterstitialAd();
    void ShowInterstitialAdComplete() { _showInterstitialAdComplete = true; }
    void CloseInterstitialAdComplete(bool /*needReward*/) { Hide(true); }

    Ref<Animator> _clapperboard;
    std::string _place;
    bool _showInterstitialAdComplete = false;
};

}  // namespace level
