#include "dialogs/wheel/RouletteDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(RouletteDialog);

}  // namespace dialogs
