#include "dialogs/offer/EventOfferDialog.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(EventOfferDialog);

}  // namespace dialogs
