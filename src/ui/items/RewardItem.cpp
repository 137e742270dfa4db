/*
 * Binds a reward's kind, icon and count label to its scene fields; without a label, setting the
 * count does nothing.
 */
#include "ui/items/RewardItem.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(RewardItem);

void RewardItem::Describe(Fields& fields) {
    fields("typeItem", _typeItem);
    fields.Optional("countLabel", _countLabel);
    fields("gameItem", _gameItem);
}

void RewardItem::SetCountLabel(std::string text) {
    if (_countLabel) _countLabel->SetText(std::move(text));
}

}  // namespace ui
