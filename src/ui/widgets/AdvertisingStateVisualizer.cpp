/*
 * Polls whether a rewarded ad is ready and swaps the images' material when the answer changes.
 */
#include "ui/widgets/AdvertisingStateVisualizer.h"

#include "engine/scene/Fields.h"
#include "frame/GameResources.h"
#include "frame/MainController.h"
#include "services/ads/AdvertisingManager.h"

namespace ui {

REGISTER_COMPONENT(AdvertisingStateVisualizer);

namespace {

constexpr int FramesBetweenChecks = 50;

}  // namespace

void AdvertisingStateVisualizer::Describe(Fields& fields) {
    fields("images", _images);
}

void AdvertisingStateVisualizer::UpdateState() {
    const auto* ads = frame::MainController::Find<services::AdvertisingManager>();
    // Without an ads manager the answer is "not ready", so the images turn grey.
    const bool ready = ads && ads->IsRewardedAdReady();
    // `_state` starts as true, so images keep their own material until a check first finds no ad.
    if (std::exchange(_state, ready) == ready) return;
    for (const Ref<Image>& image : _images) {
        if (image) image->SetMaterial(ready ? nullptr : frame::GameResources::GetGrayscaleMaterial());
    }
}

void AdvertisingStateVisualizer::Update() {
    // While locked, the frame counter stands still too; a direct call to `UpdateState` still
    // works.
    if (LockUpdateState || ++_updateCount < FramesBetweenChecks) return;
    _updateCount = 0;
    UpdateState();
}

}  // namespace ui
