#pragma once

#include <vector>

#include "dialogs/wheel/RouletteRewardItem.h"
#include "frame/GameObjectInfo.h"
#include "frame/utilities/ObjectsOnCurve.h"
#include "state/features/TypeRoulette.h"
#include "state/rewards/RewardsData.h"
#include "ui/dialog/Dialog.h"
#include "ui/effects/ProgramRotate.h"
#include "ui/effects/TextAnimated.h"
#include "ui/widgets/Blink.h"

namespace dialogs {

/// A wheel of ten prizes, which slides in from below. Fields: `type`, `headerCanvas`, `headerLabel`, `rewards` (the arc
/// of the prizes), `rootWheel` (the part that turns), `winBlink`.
class Wheel : public Component {
public:
    /// Prize i is turned by i times this, so turning the wheel back by as much brings it under the pointer.
    static constexpr float SectorAngle = 36;

    void Describe(Fields& fields) override;

    void Init(ui::Dialog& parent);
    void Show(bool smoothly, float time = 0, float delay = 0, Callback onComplete = {});
    void Hide(bool smoothly, float time = 0, Callback onComplete = {});

    /// Puts the effects of the last spin out.
    virtual void Refresh() {}
    /// `onApplyReward` runs when the wheel stops, `onComplete` when the effect that follows has ended.
    virtual void StartRotation(float localAngle, float time, Callback onApplyReward, Callback onComplete);

    /// Both by sector.
    state::RewardsData RewardsData;
    std::vector<Ref<RouletteRewardItem>> RewardItems;

private:
    void InitHeader();
    void InitRewards();

    state::TypeRoulette _type = state::TypeRoulette::Simple;
    Ref<Canvas> _headerCanvas;
    Ref<ui::TextAnimated> _headerLabel;
    Ref<frame::ObjectsOnCurve> _rewards;
    Ref<ui::ProgramRotate> _rootWheel;
    Ref<ui::Blink> _winBlink;
    Ref<ui::Dialog> _parentDialog;
    frame::GameObjectInfo _gameObjectInfo;
    TweenSlot _scaleLtd;
};

}  // namespace dialogs
