#pragma once

#include "engine/controls/Button.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "platform/local/Sheet.h"
#include "platform/services/Ads.h"

namespace platform {

/// The game's own full-screen advert. Like another program, it has the focus while it shows.
class AdvertSheet final : public Sheet {
public:
    void Describe(engine::Fields& fields) override;

    void Play(AdFormat format);
    void Dismiss();

    engine::Event<> OnWatched, OnDismissed;

private:
    void ShowTimeLeft(float seconds, float total);
    void Finish(AdFormat format);

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _seconds;
    engine::Ref<engine::Image> _dial;
    engine::Ref<engine::Node> _tick, _watchHint, _earnedHint;
    float _rewardedTime = 5, _interstitialTime = 3;
};

}  // namespace platform
