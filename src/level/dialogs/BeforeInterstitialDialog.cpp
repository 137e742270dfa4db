/*
 * Runs a fixed chain once the dialog has been shown: the clapperboard plays its "action"
 * animation, the end of that asks for the ad, and the closing of the ad hides the dialog. When no
 * ad is ready, the same closing handler is called directly, so the dialog leaves by one path in
 * both cases.
 */
#include "level/dialogs/BeforeInterstitialDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/extensions/Animation.h"
#include "services/ads/AdvertisingManager.h"

namespace level {

REGISTER_COMPONENT(BeforeInterstitialDialog);

void BeforeInterstitialDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("clapperboard", _clapperboard);
}

void BeforeInterstitialDialog::OnShownComplete() {
    PlayClapperboard({this, &BeforeInterstitialDialog::ShowInterstitialAd});
}

void BeforeInterstitialDialog::PlayClapperboard(Callback onComplete) {
    frame::TriggerAndWait(*_clapperboard, "action", onComplete);
}

void BeforeInterstitialDialog::ShowInterstitialAd() {
    services::AdvertisingManager& ads = frame::Root().AdvertisingManager();
    // The ad may have gone during the animation, and then nothing would ever call back.
    if (!ads.IsInterstitialAdReady()) return CloseInterstitialAdComplete(false);
    // The first callback just sets a flag; it is the last one that hides the dialog. `_place` must
    // have been set through Init by now.
    ads.ShowInterstitialAd({this, &BeforeInterstitialDialog::ShowInterstitialAdComplete}, _place,
                           {this, &BeforeInterstitialDialog::CloseInterstitialAdComplete});
}

}  // namespace level
