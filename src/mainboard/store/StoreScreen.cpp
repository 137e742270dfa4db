#include "mainboard/store/StoreScreen.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(StoreScreen);

}  // namespace mainboard
