#pragma once

#include "engine/animation/Animator.h"
#include "level/dialogs/win/TypeWinReward.h"
#include "ui/items/GameItem.h"
#include "ui/progress/ProgressLabel.h"

namespace level {

/// One reward slot of the win dialog. With an animator it comes and goes by its clips, otherwise by scale and alpha.
/// Fields: `type`, `root`, `icon`, and the optional `canvasGroup`, `progressLabel` and `animator`.
class WinRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    TypeWinReward Type() const { return _type; }
    ui::GameItem& Icon() const { return *_icon; }

    void Show(bool smoothly, Callback onComplete = {});
    void Hide(bool smoothly, Callback onComplete = {});
    /// A slot without a label does nothing, and calls nothing back.
    void SetCount(int count, bool smoothly, Callback onComplete = {}, Callback onUpdate = {});

    void SetSortingLayerAndOrder(std::string_view layer, int order) { _icon->SetSortingLayerAndOrder(layer, order); }
    void SetSortingLayer(std::string_view layer) { _icon->SetSortingLayer(layer); }
    void SetSortingOrder(int order) { _icon->SetSortingOrder(order); }

private:
    void PlayClip(std::string_view clip, bool wait, const Callback& onComplete);
    void TweenTo(float value, Ease ease, bool smoothly, const Callback& onComplete);

    TypeWinReward _type = TypeWinReward::None;
    Ref<Node> _root;
    Ref<ui::GameItem> _icon;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ui::ProgressLabel> _progressLabel;
    Ref<Animator> _animator;
    TweenSlot _scaleLtd, _alphaLtd;
};

}  // namespace level
