/*
 * Binds the icon's fields and writes its count label, as a duration for unlimited hearts and as
 * text such as "x3" for other products.
 */
#include "mainboard/store/ProductItem.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"

namespace mainboard {

REGISTER_COMPONENT(ProductItem);

void ProductItem::Describe(Fields& fields) {
    fields("typeItem", _typeItem);
    fields.Optional("countLabel", _countLabel);
    fields("gameItem", _gameItem);
}

void ProductItem::SetCount(int count) {
    // The label is optional, so an icon without one ignores its count.
    if (!_countLabel) return;
    const bool isTime = _typeItem == ui::TypeItem::UnlimitedHearts;
    _countLabel->SetText(isTime ? frame::TimeString(count, true) : fmt::format("x{}", count));
}

}  // namespace mainboard
