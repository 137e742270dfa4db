#pragma once

#include "engine/text/Text.h"
#include "ui/items/GameItem.h"
#include "ui/progress/ProgressFilled.h"
#include "ui/widgets/Blink.h"

namespace dialogs {

/// The ring and the countdown towards the money box's next coins. Fields: `timeLabel`, `progress`, `coinItem`, `blink`,
/// `countLabel`, `timeCanvas`, `progressCanvas`, `countCanvas`.
class Progress final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// `onComplete` learns whether a cycle has ended since the last call.
    void UpdateProgress(Action<bool> onComplete = {});
    /// Flies a copy of the ring's coin into `parent`.
    void MoveCoins(Node& parent, float delay, Callback onComplete);
    /// Blinks now and every five seconds.
    void EnableBlink();
    void DisableBlink() { _blinkLtd.Cancel(); }

    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

private:
    void Update() override;

    Ref<Text> _timeLabel, _countLabel;
    Ref<ui::ProgressFilled> _progress;
    Ref<ui::GameItem> _cointItem;
    Ref<ui::Blink> _blink;
    Ref<Canvas> _timeCanvas, _progressCanvas, _countCanvas;
    float _previousProgress = 0;
    TweenSlot _blinkLtd;
};

}  // namespace dialogs
