#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "ui/widgets/CanvasOwner.h"

namespace farm {

/// Shows the way from a build offer's icon to its target, plain enough for a first-time player: a dotted arrow that
/// swells towards the target, and a hand that carries a ghost of the icon along it, again and again.
class DragGuide final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;

    /// What the ghost looks like: the icon's own picture.
    void SetPicture(Sprite sprite) { _picture->SetSprite(sprite); }
    /// A trip starts afresh each time it is shown.
    void SetShown(bool shown);
    bool IsShown() const { return GetNode().IsActiveSelf(); }

private:
    void Update() override;
    /// A dot for every `DotSpacing` of the way between the icon and the arrowhead.
    void LayTrail(Vec2 from, Vec2 to);
    void CarryGhost(Vec2 from, Vec2 to);

    Ref<Node> _from, _to, _ghost, _dot, _head;
    Ref<CanvasGroup> _ghostGroup;
    Ref<Image> _picture;
    std::vector<Ref<Node>> _trail;
    float _time = 0;
};

}  // namespace farm
