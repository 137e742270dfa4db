#include "mainboard/MainBoard.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(MainBoard);

}  // namespace mainboard
