#include "farm/Farm.h"

#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(Farm);

}  // namespace farm
