/*
 * Switches a tag between a text label and an unlimited mark, each setter showing one node and
 * hiding the other.
 */
#include "ui/widgets/PriceItem.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(PriceItem);

void PriceItem::Describe(Fields& fields) {
    fields("horizontalLayoutGroup", _horizontalLayoutGroup);
    fields("label", _label);
    fields("unlimitedObject", _unlimitedObject);
}

void PriceItem::SetLabel(std::string label) {
    _label->GetNode().SetActive(true);
    _unlimitedObject->SetActive(false);
    Insets padding = _horizontalLayoutGroup->Padding();
    // Only the sides are replaced; the top and bottom insets read back from the layout are kept.
    padding.left = padding.right = 27;
    _horizontalLayoutGroup->SetPadding(padding);
    _horizontalLayoutGroup->SetSpacing(Vec2(0));
    _label->SetText(std::move(label));
}

void PriceItem::SetUnlimited() {
    _label->GetNode().SetActive(false);
    _unlimitedObject->SetActive(true);
}

}  // namespace ui
