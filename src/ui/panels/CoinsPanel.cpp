/*
 * Keeps a coin counter in step with the user's balance. `Init` shows the current count at once and
 * then subscribes, so later changes arrive in `UpdateCountCoins`, which reads the balance afresh.
 */
#include "ui/panels/CoinsPanel.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace ui {

REGISTER_COMPONENT(CoinsPanel);

void CoinsPanel::Describe(Fields& fields) {
    DescribeButton(fields);
    DescribeCanvas(fields, GetNode());
    fields("progressLabel", _progressLabel);
    fields("coinDummy", _coinDummy);
}

void CoinsPanel::Init() {
    UpdateCountCoins(false);
    frame::Root().User().OnChangeCoinsCount.Subscribe(this, &CoinsPanel::UpdateCountCoins);
}

void CoinsPanel::UpdateCountCoins(bool smoothly) {
    _progressLabel->SetProgress(frame::Root().User().GetCountCoins(), smoothly);
}

}  // namespace ui
