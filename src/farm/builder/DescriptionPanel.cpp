/*
 * Fits an offer's text panel on the screen and folds it in and out. Callers set the texts, then
 * show or hide; both run one routine that fades the canvas group and stretches the panel sideways
 * together, towards 1 or 0. Placement starts from the position stored at creation.
 */
#include "farm/builder/DescriptionPanel.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "farm/Home.h"
#include "frame/SafeArea.h"

namespace farm {

REGISTER_COMPONENT(DescriptionPanel);

void DescriptionPanel::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("canvasGroup", _canvasGroup);
    fields("panelObject", _panelObject);
    fields("dummyToBuilderButton", _dummyToBuilderButton);
    fields("starDummy", _starDummy);
    fields("headerLabel", _headerLabel);
    fields("coinsCountLabel", _coinsCountLabel);
}

void DescriptionPanel::SetLabel(std::string header, std::string countStars) {
    _headerLabel->SetText(std::move(header));
    _coinsCountLabel->SetText(std::move(countStars));
}

void DescriptionPanel::Unfold(float amount, Ease ease, bool smoothly, const Callback& onComplete) {
    constexpr float Time = 0.3f;
    _alphaLtd.Play(TweenAlpha(*_canvasGroup, amount, Time).Eased(ease), smoothly);
    // The callback hangs on the scale tween alone, so it is not run twice for the two tweens.
    _scaleLtd.Play(TweenScaleX(*_panelObject, amount, Time).Eased(ease).Then(onComplete), smoothly);
}

void DescriptionPanel::UpdateAvailablePositionPanel() {
    constexpr float Margin = 50;
    const Vec2 limit = Root().MainScene().SizeScene / 2.f - Margin;
    const float top = limit.y - frame::HeightLostAtTop() - Home().HeightTopHud;

    Node& node = GetNode();
    // Measure from the starting position; otherwise the shift of an earlier call would be counted
    // again.
    node.SetLocalPosition(_initPosition);
    const Rect rect = node.WorldRect();
    // With limit.x at 490, a right edge at 530 gives -40 and a left edge at -510 gives 20. The
    // right side is tested first.
    const float shift = rect.max.x > limit.x ? limit.x - rect.max.x : std::max(-limit.x - rect.min.x, 0.f);
    node.SetLocalPosition({_initPosition.x + shift, rect.max.y > top ? -_initPosition.y : _initPosition.y});
}

}  // namespace farm
