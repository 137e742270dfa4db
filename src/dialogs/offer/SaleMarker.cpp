/*
 * Binds the label that SetSaleLabel fills with the discount text.
 */
#include "dialogs/offer/SaleMarker.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(SaleMarker);

void SaleMarker::Describe(Fields& fields) {
    fields("saleLabel", _saleLabel);
}

}  // namespace dialogs
