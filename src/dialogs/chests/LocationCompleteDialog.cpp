#include "dialogs/chests/LocationCompleteDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(LocationCompleteDialog);

}  // namespace dialogs
