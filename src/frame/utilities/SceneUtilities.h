#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace frame {

/// A sprite from an image file among the assets; empty when it is missing or no image.
Sprite LoadSpriteFromBytes(std::string_view resourcePath, bool haveAlpha);

/// Gives the image on its node the picture in the file `bytes`.
class BytesToImage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { LoadAndAssignImage(); }
    void LoadAndAssignImage();

private:
    std::string _bytes;
};

/// Keeps its node where `target` is.
class ObjectMoverToTarget final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<Node> _target;
};

/// Copies its node's pose into plain fields every frame, for a debugger to show.
class ObjectInfo final : public Component {
private:
    void Update() override;

    Vec2 _globalPosition, _localPosition, _losyScale, _sizeDelta, _rectSize, _anchoredPosition;
};

/// Puts the graphics below it in order among their siblings, the furthest back first. In a flat world depth is the
/// sorting order.
class SorterMeshObjects final : public Component {
public:
    void OnCreate() override { SortingByZPosition(); }
    void SortingByZPosition();
};

}  // namespace frame
