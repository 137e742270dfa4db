#pragma once

#include "engine/resources/Values.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Grows a frame around something. Fields: `container` (its own node when absent), `padding`, `fixedWidth`,
/// `fixedHeight`, `onlyUpWidth` and `onlyUpHeight` (never smaller than at `Init`).
class ResizableContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() { _initSizeContainer = _container->Size(); }
    Vec2 GetNeedSize() const;
    void UpdateSizeContainer(bool smoothly, float time = 0, float delay = 0);

private:
    virtual Vec2 FollowedSize() const = 0;

    bool _fixedWidth = false, _fixedHeight = false, _onlyUpWidth = false, _onlyUpHeight = false;
    Insets _padding;
    Ref<Node> _container;
    Vec2 _initSizeContainer{};
};

/// Follows the node `rect`.
class RectSizeContainer final : public ResizableContainer {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 FollowedSize() const override { return _rect->Size(); }

    Ref<Node> _rect;
};

/// Follows the preferred size of the text `label`.
class TextSizeContainer final : public ResizableContainer {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 FollowedSize() const override { return {_label->PreferredWidth(), _label->PreferredHeight()}; }

    Ref<Text> _label;
};

}  // namespace ui
