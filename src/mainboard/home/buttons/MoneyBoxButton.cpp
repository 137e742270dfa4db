/*
 * Mirrors the user's money box: the bar is refreshed on updates, the coin label by the box's two
 * events.
 */
#include "mainboard/home/buttons/MoneyBoxButton.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(MoneyBoxButton);

namespace {

state::MoneyBox& Box() {
    return frame::Root().User().MoneyBox();
}

}  // namespace

void MoneyBoxButton::Describe(Fields& fields) {
    FeatureButton::Describe(fields);
    fields("progressFilled", _progressFilled);
    fields("countLabel", _countLabel);
}

void MoneyBoxButton::Init() {
    // Forced, so that the bar gets its first value even if `GetEnableBanner` is false.
    UpdateProgress(true);
    UpdateCountLabel(false);
    Box().OnIncrementCollectedProgress.Subscribe(this, &MoneyBoxButton::UpdateCountLabel);
    Box().OnDecrementCollectedProgress.Subscribe(this, &MoneyBoxButton::UpdateCountLabel);
}

void MoneyBoxButton::UpdateProgress(bool force) const {
    // The progress is squeezed into the visible part of the picture: 0.5 becomes 0.072 + 0.5 *
    // 0.843 = 0.4935.
    if (force || Box().GetEnableBanner()) _progressFilled->SetProgress(GetOptimalProgressFilled(Box().GetProgress()));
}

void MoneyBoxButton::UpdateCountLabel(bool smoothly) const {
    _countLabel->SetProgress(Box().GetCollectedRewards(), smoothly, 0.4f, 0, std::string());
}

}  // namespace mainboard
