#include "mainboard/header/HeaderScreen.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(HeaderScreen);

}  // namespace mainboard
