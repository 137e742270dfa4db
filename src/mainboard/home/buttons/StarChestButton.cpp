/*
 * Shows the star count and plays the flight of a new star. `StartFlyStar` creates it at the start
 * dummy and lets it grow, then `FlyIn` carries it to the end dummy. On landing the button bounces,
 * the count is read again, the star vanishes and the caller's callback runs.
 */
#include "mainboard/home/buttons/StarChestButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "mainboard/screens/GameScreen.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(StarChestButton);

void StarChestButton::Describe(Fields& fields) {
    FeatureButton::Describe(fields);
    fields("progressLabel", _progressLabel);
    fields("startDummy", _startDummy);
    fields("endDummy", _endDummy);
}

void StarChestButton::Init() {
    frame::Root().User().StarChest().SetButton(this);
    SetCountStar(false);
}

void StarChestButton::SetCountStar(bool smoothly) const {
    constexpr int need = state::StarChest::GetNeedCountStarToComplete();
    // Capped, so surplus stars never show: with a need of 20, a count of 23 reads as 20.
    _progressLabel->SetProgress(std::min(frame::Root().User().StarChest().GetCountStars(), need), need, smoothly);
}

float StarChestButton::StartFlyStar(float delay, Callback onComplete) {
    auto* star = Prefab("Prefabs/Items/StarItem").Instantiate<ui::GameItem>(*_startDummy);
    // Without a star there is nothing to wait for, and `onComplete` is not called.
    if (!star) return 0;
    star->SetLocalPosition({0, 0});
    star->SetScale(0.f);
    star->SetAlpha(0);
    star->SetLocalEulerAnglesZ(11);
    star->SetSortingLayerAndOrder(InterfaceLayer, 100);
    star->SetScale(0.5f, 0.3f, delay);
    star->SetAlpha(1, 0.3f, delay, {this, [this, star, onComplete] { FlyIn(*star, onComplete); }});
    // Growing takes 0.3 seconds and flying 0.6, so the answer falls 0.2 before the landing: for a
    // delay of 0.5 it is 1.2, while the star lands at 1.4.
    return delay + 0.7f;
}

void StarChestButton::FlyIn(ui::GameItem& star, const Callback& onComplete) {
    constexpr float time = 0.6f;
    // Under its new parent, the local target {0, 0} below means the end dummy's own place.
    star.SetParent(*_endDummy);
    star.EnableTrail();
    star.RotateLocalEulerAnglesZ(-349, time);
    star.SetScale(0.3f, time);
    // `onComplete` is captured by value, since the reference may be gone by the time the star
    // lands.
    const auto land = [this, &star, onComplete] {
        _animatedButton->PlayCollisionAnimation();
        SetCountStar(true);
        star.Vanish();
        onComplete();
    };
    star.MoveCurveToLocalPosition({0, 0}, time, 0, {this, land});
}

}  // namespace mainboard
