#include "dialogs/store/StoreDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(StoreDialog);

}  // namespace dialogs
