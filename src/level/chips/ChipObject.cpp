/*
 * Animates one chip's view and ties it to the chip's data. `SetChipInfo` links the two and
 * `DisableChip` parts them; the flights, which write `IsMove`, belong in between. Flights move the
 * view's own node, while shakes and swings move `_root` around its resting place, so both can run
 * at once. Running tweens are held in slots or movers, so that a later animation or `DisableChip`
 * can cut them short.
 */
#include "level/chips/ChipObject.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/audio/VibrationController.h"
#include "level/chips/ChipImage.h"
#include "ui/effects/ProgramMove.h"
#include "ui/widgets/Motion.h"

namespace level {

REGISTER_COMPONENT(ChipObject);

namespace {

struct ShakeStep {
    float shift, time;
};

constexpr std::array<ShakeStep, 4> ShakeSteps{{{-2, 0.07f}, {2, 0.14f}, {-2, 0.14f}, {0, 0.07f}}};
const Vec2 Normal{1, 1}, Pressed{0.8f, 0.8f};

}  // namespace

void ChipObject::Describe(Fields& fields) {
    fields("root", _root);
    fields("boxCollider", _boxCollider);
    fields("canvas", _canvas);
    fields("canvasGroup", _canvasGroup);
    fields("programMove", _programMove);
    fields("rootProgramMove", _rootProgramMove);
    fields("trailParticle", _trailParticle);
    fields("availableChipImage", _availableChipImage);
    fields("unavailableChipImage", _unavailableChipImage);
}

void ChipObject::Init() {
    // Must be read before anything moves the root, because every shake, swing and reuse returns to
    // this point.
    _initRootPosition = _root->LocalPosition();
    _availableChipImage->Enable(false, false);
}

void ChipObject::SetChipInfo(ChipInfo& chipInfo) {
    // The view shares ownership of the chip, so the chip must already be held by a `shared_ptr`.
    _chipInfo = chipInfo.shared_from_this();
    chipInfo.View = this;
    UpdateVisualization(false);
}

void ChipObject::UpdateVisualization(bool /*smoothly*/) {
    const std::string marking = Info().Marking.empty() ? "" : " (" + Info().Marking + ")";
    GetNode().SetName(fmt::format("{}{} ({})", Info().ChipName, marking, Info().IdMatch));
}

void ChipObject::UpdateLockedState(bool locked, bool smoothly) {
    Info().IsLocked = locked;
    // The locked face lies below and stays whole during a change, so that the chip is never see-through.
    if (locked) {
        _unavailableChipImage->Enable(true, false);
        _availableChipImage->Enable(false, smoothly);
    } else {
        _availableChipImage->Enable(true, smoothly,
                                    {this, [this, smoothly] { _unavailableChipImage->Enable(false, smoothly); }});
    }
}

void ChipObject::Update() {
    // A resting view has no chip. The last step may leave the time slightly below zero.
    if (_chipInfo && _chipInfo->IgnoreTimeLeft > 0) _chipInfo->IgnoreTimeLeft -= Time::Delta();
}

void ChipObject::EnableChip() {
    // `DisableChip` may have cut a shake or swing halfway, leaving the root off its place.
    _root->SetLocalPosition(_initRootPosition);
    GetNode().SetActive(true);
    EnableInteractivity(true);
}

void ChipObject::DisableChip() {
    // Comes before the chip is let go, because `StopMoving` writes to `Info()`.
    StopMoving();
    CancelScaleAndAlpha();
    CancelTweens(*this);
    _moveRootLtd.Cancel();
    _rootProgramMove->CancelAnimation();
    GetNode().SetActive(false);
    EnableInteractivity(false);
    Info().View = nullptr;
    _chipInfo.reset();
}

void ChipObject::EnableInteractivity(bool enable) {
    _boxCollider->SetEnabled(enable);
}

void ChipObject::SetSortingLayerAndOrder(std::string_view layer, int order) {
    _canvas->SetSortingLayerAndOrder(layer, order);
    // The trail lies behind its own chip but above the one before it where orders are ten apart,
    // as in the deck: chips at 20 and 30 put the second trail at 25.
    _trailParticle->SetSortingLayerAndOrder(layer, order - 5);
}

void ChipObject::MoveToPosition(Vec2 position, float time, float delay, Callback onComplete) {
    // Clears `IsMove` as well, so the flag has to be set after this call.
    StopMoving();
    Info().IsMove = true;
    _trailParticle->Play();
    const Callback landed(this, [this, onComplete] {
        // Cleared before the callback, because the deck's callback looks for groups with no moving
        // chip. The last chip to land would otherwise hold back its own group.
        Info().IsMove = false;
        _trailParticle->Stop();
        onComplete();
    });
    _programMove->StartMoveLocal(position, time).SetCurve("move_chip").SetDelay(delay).SetOnComplete(landed);
}

void ChipObject::MoveTweenToPosition(std::span<const Vec2> points, float time, float delay, Callback onComplete,
                                     Ease ease) {
    // Leaves `IsMove` false, so during this flight the chip still counts as resting, as when
    // `ChipsLayer` measures the figure.
    StopMoving();
    _trailParticle->Play();
    _moveLtd = TweenPathLocal(GetNode(), points, time).Delay(delay).Eased(ease).Then(this, [this, onComplete] {
        _trailParticle->Stop();
        onComplete();
    });
}

void ChipObject::StopMoving() {
    _moveLtd.Cancel();
    _programMove->CancelAnimation();
    _trailParticle->Stop();
    Info().IsMove = false;
}

void ChipObject::SetSpeedMove(float speed) {
    _programMove->SetSpeed(speed);
    // The swing is timed as a share of the flight, so both movers change speed together.
    _rootProgramMove->SetSpeed(speed);
}

void ChipObject::ScaleToNormal() {
    _scaleLtd = ui::TweenPopIn(GetNode());
}

void ChipObject::PlayCurveEffect(Vec2 endPosition, float time) {
    // The higher it starts, the wider it swings.
    const float height = InverseLerp(-Screen::Height() / 2, Screen::Height() / 2, GetNode().Position().y);
    // Height is 0 at the bottom of the screen and 1 at the top. A roll of 60 halfway up gives 60 +
    // 25 = 85.
    const auto swing = static_cast<float>(Random::Shared().Range(50, 70) + static_cast<int>(50 * height));
    const Vec2 aside{endPosition.x >= GetNode().LocalPosition().x ? swing : -swing, 0};
    const Callback swingBack(this, [this, time] {
        _rootProgramMove->StartMoveLocal(_initRootPosition, 0.5f * time).SetCurve("root_curve_down");
    });
    // A shake moves the same root and would pull against the swing.
    _moveRootLtd.Cancel();
    // Out takes 0.3 of the flight and back 0.5, so the root is home before landing: 0.12 + 0.2
    // seconds of a 0.4 second flight.
    _rootProgramMove->StartMoveLocal(_initRootPosition + aside, 0.3f * time)
        .SetCurve("root_curve_down")
        .SetOnComplete(swingBack);
}

void ChipObject::CancelScaleAndAlpha() {
    // The uniform scale and the two single axes act on the same node, so they are cancelled
    // together.
    for (const TweenSlot* tween : {&_scaleLtd, &_scaleXLtd, &_scaleYLtd, &_alphaLtd}) tween->Cancel();
}

void ChipObject::PlayShowAnimation(float delay, const Callback& onComplete) {
    CancelScaleAndAlpha();
    // The starting look is set at once rather than after the delay, so a waiting chip stays
    // invisible.
    _canvasGroup->SetAlpha(0);
    GetNode().SetLocalScale(0.5f);
    _alphaLtd = TweenAlpha(*_canvasGroup, 1, 0.3f).Delay(delay);
    _scaleYLtd = TweenScaleY(GetNode(), 1, 0.8f).Delay(delay).Eased(Ease::OutElastic);
    // The width lags behind, which makes it wobble, and so ends last.
    _scaleXLtd = TweenScaleX(GetNode(), 1, 0.8f).Delay(delay + 0.1f).Eased(Ease::OutElastic).Then(onComplete);
}

void ChipObject::PlayHideAnimation(bool smoothly, float time, float delay, Callback onComplete) {
    CancelScaleAndAlpha();
    if (!smoothly) {
        GetNode().SetLocalScale(0);
        _canvasGroup->SetAlpha(0);
        return;
    }
    _scaleLtd = TweenScale(GetNode(), 0, time).Delay(delay).Eased(Ease::InBack);
    _alphaLtd = TweenAlpha(*_canvasGroup, 0, time).Delay(delay).Eased(Ease::InBack).Then(onComplete);
}

void ChipObject::PlayLockAnimation(float delay) {
    Shake(0, delay);
}

void ChipObject::Shake(std::size_t step, float delay) {
    if (step == ShakeSteps.size()) return;
    // Each step starts the next without a delay, so the caller's delay counts once. The last step
    // ends at shift 0, which leaves the root at rest.
    _moveRootLtd = TweenMoveLocalX(*_root, _initRootPosition.x + ShakeSteps[step].shift, ShakeSteps[step].time)
                       .Delay(delay)
                       .Then(this, [this, step] { Shake(step + 1, 0); });
}

void ChipObject::PlayBlinkAnimation() {
    ui::PlayScaleSteps(*this, _scaleLtd, GetNode(), {{Pressed, 0.2f}, {Normal, 0.2f}, {Pressed, 0.2f}, {Normal, 0.2f}});
}

void ChipObject::PlaySelectAnimation() {
    frame::Root().VibrationController().LightImpactVibration();
    ui::PlayScaleSteps(*this, _scaleLtd, GetNode(), {{Pressed, 0.05f}, {Normal, 0.05f}});
}

}  // namespace level
