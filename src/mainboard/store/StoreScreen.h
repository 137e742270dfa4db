#pragma once

#include "mainboard/screens/GameScreen.h"

namespace mainboard {

class StoreScreen final : public GameScreen {
public:
    Event<> OnBuyProductComplete;
};

}  // namespace mainboard
