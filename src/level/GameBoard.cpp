#include "level/GameBoard.h"

#include "engine/scene/Fields.h"

namespace level {

REGISTER_COMPONENT(GameBoard);

}  // namespace level
