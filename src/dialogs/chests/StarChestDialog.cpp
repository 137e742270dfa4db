#include "dialogs/chests/StarChestDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(StarChestDialog);

}  // namespace dialogs
