/*
 * Stacks three particle systems in one sorting layer and destroys their node one second after
 * `Play`.
 */
#include "level/chips/ChipBlast.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

namespace level {

REGISTER_COMPONENT(ChipBlast);

void ChipBlast::Describe(Fields& fields) {
    fields("dust", _dust);
    fields("star", _star);
    fields("stones", _stones);
}

void ChipBlast::SetSortingLayerAndOrder(std::string_view layer, int order) {
    // Gaps of two keep the systems apart: an order of 10 gives 10, 12 and 14.
    _dust->SetSortingLayerAndOrder(layer, order);
    _star->SetSortingLayerAndOrder(layer, order + 2);
    _stones->SetSortingLayerAndOrder(layer, order + 4);
}

void ChipBlast::Play() {
    DelayedCall(this, 1, [this] { GetNode().Destroy(); });
}

}  // namespace level
