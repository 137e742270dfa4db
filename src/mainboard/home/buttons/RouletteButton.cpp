/*
 * Hands itself to the user's roulette and shows either the free spin text or the time left until
 * one.
 */
#include "mainboard/home/buttons/RouletteButton.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(RouletteButton);

namespace {

constexpr int TextIdFreeSpin = 70;

}  // namespace

void RouletteButton::Describe(Fields& fields) {
    FeatureButton::Describe(fields);
    fields("timeLabel", _timeLabel);
}

void RouletteButton::Init() {
    frame::Root().User().Roulette().SetButton(this);
    // Sets the text at once, so the label does not wait for the next update.
    OnUpdate();
}

void RouletteButton::OnUpdate() const {
    const state::Roulette& roulette = frame::Root().User().Roulette();
    // Asked anew on each call, so the label changes over by itself when the free spin arrives or
    // is used.
    if (roulette.IsHaveFreeSpin()) {
        _timeLabel->SetText(frame::Tr(TextIdFreeSpin));
    } else {
        frame::ShowTime(*_timeLabel, roulette.GetTimeUntilFreeSpin(), false);
    }
}

}  // namespace mainboard
