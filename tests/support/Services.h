#pragma once

#include "support/GameTest.h"

// The player's side of the local ads and store. Call them after the tap that asks for an ad or a purchase; each returns
// once the game has had its answer, and fails the test when the advert or the sheet does not come.
namespace support {

void WatchAd(GameTest& game);
/// Closes it before the reward is earned.
void AbortAd(GameTest& game);
void ConfirmPurchase(GameTest& game);
void CancelPurchase(GameTest& game);

}  // namespace support
