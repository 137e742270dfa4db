#include "dialogs/rate/RateDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(RateDialog);

}  // namespace dialogs
