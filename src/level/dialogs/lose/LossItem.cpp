/*
 * Binds the text label that SetCountLabel later writes to.
 */
#include "level/dialogs/lose/LossItem.h"

#include "engine/scene/Fields.h"

namespace level {

REGISTER_COMPONENT(LossItem);

void LossItem::Describe(Fields& fields) {
    fields("label", _label);
}

}  // namespace level
