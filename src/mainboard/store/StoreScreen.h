#pragma once

#include "frame/Vocabulary.h"

namespace mainboard {

class StoreScreen : public Object {
public:
    Event<> OnBuyProductComplete;
};

}  // namespace mainboard
