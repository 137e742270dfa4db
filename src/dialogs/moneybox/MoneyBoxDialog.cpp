#include "dialogs/moneybox/MoneyBoxDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(MoneyBoxDialog);

}  // namespace dialogs
