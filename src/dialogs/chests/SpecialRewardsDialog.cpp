#include "dialogs/chests/SpecialRewardsDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(SpecialRewardsDialog);

}  // namespace dialogs
