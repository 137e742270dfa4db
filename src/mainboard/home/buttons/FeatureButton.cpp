/*
 * Gives the column's buttons their shared fields, draw order, and ways to appear and leave by
 * scaling the game item.
 */
#include "mainboard/home/buttons/FeatureButton.h"

#include "engine/scene/Fields.h"

namespace mainboard {

void FeatureButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("gameItem", _gameItem);
}

void FeatureButton::SetSortingLayerAndOrder(std::string_view layer, int order) const {
    _animatedButton->SetSortingLayerAndOrder(layer, order);
}

void FeatureButton::Conceal() const {
    _gameItem->SetScale(0.f);
    _gameItem->SetAlpha(0);
}

void FeatureButton::PopIn() const {
    // Resets scale and alpha to 0, so that both tweens start from nothing.
    Conceal();
    _gameItem->SetScale(1.f, 0.3f, 0, {}, Ease::OutBack);
    _gameItem->SetAlpha(1, 0.3f, 0, {}, Ease::OutBack);
}

void FeatureButton::Remove() const {
    // The node lives on while it shrinks, so taps are cut off first.
    _button->SetInteractable(false);
    _gameItem->SetScale(0.f, 0.3f, 0, {&GetNode(), &Node::Destroy}, Ease::InBack);
}

}  // namespace mainboard
