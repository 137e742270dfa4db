/*
 * Plays the player's part in adverts and purchases: AnswerSheet waits for a named control, lets
 * lookTime pass, taps it and gives the game time to react.
 */
#include "support/Services.h"

namespace support {

namespace {

void AnswerSheet(GameTest& game, std::string_view control, float lookTime, float answerTime) {
    ASSERT_TRUE(game.WaitUntil([&] { return harness::FindControl(control).has_value(); }, 10))
        << control << " never came";
    game.Wait(lookTime);
    // Looked up again, since the sheet may have moved or closed during lookTime.
    const auto button = harness::FindControl(control);
    ASSERT_TRUE(button) << control << " went by itself";
    game.Tap(button->point);
    game.Wait(answerTime);
}

}  // namespace

void WatchAd(GameTest& game) {
    AnswerSheet(game, "CloseAd", 5.2f, 0.25f);
}

void AbortAd(GameTest& game) {
    AnswerSheet(game, "CloseAd", 1, 0.25f);
}

void ConfirmPurchase(GameTest& game) {
    AnswerSheet(game, "ConfirmPurchase", 0.5f, 0.55f);
}

void CancelPurchase(GameTest& game) {
    AnswerSheet(game, "CancelPurchase", 0.5f, 0.55f);
}

}  // namespace support
