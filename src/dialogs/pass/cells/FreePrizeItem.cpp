/*
 * Keeps the canvas of a free prize sorted together with its reward icons, by passing each change
 * of layer or order on to both.
 */
#include "dialogs/pass/cells/FreePrizeItem.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(FreePrizeItem);

void FreePrizeItem::Describe(Fields& fields) {
    PrizeItem::Describe(fields);
    fields("canvas", _canvas);
    fields("animatedButton", _animatedButton);
}

void FreePrizeItem::SetSortingLayer(std::string_view layer) {
    _canvas->SetSortingLayer(layer);
    PrizeItem::SetSortingLayer(layer);
}

void FreePrizeItem::SetSortingOrder(int order) {
    // For an order of 10 the canvas gets 12, while the base is given 11 and adds 2 of its own,
    // which puts the icons at 13.
    _canvas->SetSortingOrder(order + 2);
    PrizeItem::SetSortingOrder(order + 1);
}

void FreePrizeItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

}  // namespace dialogs
