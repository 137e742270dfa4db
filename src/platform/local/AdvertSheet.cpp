/*
 * Plays an advert as a countdown over the game: a tween in unscaled time drives the seconds and
 * the dial, and its end leads to OnWatched. The close button works from the start, so an early
 * close reaches OnDismissed without OnWatched. The engine counts as covered from Play until the
 * closing fade is over.
 */
#include "platform/local/AdvertSheet.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(AdvertSheet);

void AdvertSheet::Describe(Fields& fields) {
    Sheet::Describe(fields);
    fields("closeButton", _closeButton);
    fields("seconds", _seconds);
    fields("dial", _dial);
    fields("tick", _tick);
    fields("watchHint", _watchHint);
    fields("earnedHint", _earnedHint);
    fields("rewardedTime", _rewardedTime);
    fields("interstitialTime", _interstitialTime);
}

void AdvertSheet::Play(AdFormat format) {
    Open();
    Engine::SetCovered(true);
    _closeButton->OnClick.Subscribe(this, &AdvertSheet::Dismiss);
    _watchHint->SetActive(format == AdFormat::Rewarded);

    const float total = format == AdFormat::Rewarded ? _rewardedTime : _interstitialTime;
    ShowTimeLeft(total, total);
    TweenValue(this, total, 0, total, [this, total](float left) { ShowTimeLeft(left, total); })
        .Unscaled()
        .Then(this, [this, format] { Finish(format); });
}

void AdvertSheet::ShowTimeLeft(float seconds, float total) {
    // Rounds up, so the text reaches 0 only at the very end: with 2.3 of 5 seconds left it shows
    // 3, and the dial stands at 1 - 0.46 = 0.54.
    _seconds->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    _dial->SetFillAmount(1 - seconds / total);
}

void AdvertSheet::Finish(AdFormat format) {
    // The countdown can still run out during the fade after an early close, and that must not
    // count as watched.
    if (IsClosing()) return;
    _seconds->GetNode().SetActive(false);
    _tick->SetActive(true);
    _tick->SetLocalScale(0);
    TweenScale(*_tick, 1, 0.3f).Eased(Ease::OutBack).Unscaled();
    TweenScale(_closeButton->GetNode(), 1.12f, 0.45f).Eased(Ease::InOutSine).PingPong().Unscaled();
    _watchHint->SetActive(false);
    _earnedHint->SetActive(format == AdFormat::Rewarded);
    OnWatched();
}

void AdvertSheet::Dismiss() {
    Close({this, [this] {
               Engine::SetCovered(false);
               OnDismissed();
           }});
}

}  // namespace platform
