/*
 * Resizes a container to the size its subclass reports plus padding, with each axis optionally
 * frozen or kept from shrinking. `Init` must run after the fields are read and before a size is
 * asked for, because it records the size those options fall back on.
 */
#include "ui/widgets/ResizableContainer.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(RectSizeContainer);
REGISTER_COMPONENT(TextSizeContainer);

void ResizableContainer::Describe(Fields& fields) {
    _container = GetNode();
    fields.Optional("container", _container);
    fields("padding", _padding);
    fields("fixedWidth", _fixedWidth);
    fields("fixedHeight", _fixedHeight);
    fields("onlyUpWidth", _onlyUpWidth);
    fields("onlyUpHeight", _onlyUpHeight);
}

Vec2 ResizableContainer::GetNeedSize() const {
    const Vec2 padded = FollowedSize() + Vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    const auto side = [](float initial, float needed, bool fixed, bool onlyUp) {
        // From an initial 100 with only-up set, a needed 80 gives 100 and a needed 120 gives 120;
        // a fixed side gives 100 for both.
        return fixed || (onlyUp && needed <= initial) ? initial : needed;
    };
    return {side(_initSizeContainer.x, padded.x, _fixedWidth, _onlyUpWidth),
            side(_initSizeContainer.y, padded.y, _fixedHeight, _onlyUpHeight)};
}

void ResizableContainer::UpdateSizeContainer(bool smoothly, float time, float delay) {
    const Tween resize = TweenSizeDelta(*_container, GetNeedSize(), time).Delay(delay);
    if (!smoothly) resize.Complete();
}

void RectSizeContainer::Describe(Fields& fields) {
    ResizableContainer::Describe(fields);
    fields("rect", _rect);
}

void TextSizeContainer::Describe(Fields& fields) {
    ResizableContainer::Describe(fields);
    fields("label", _label);
}

}  // namespace ui
