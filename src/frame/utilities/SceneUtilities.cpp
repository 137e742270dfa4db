/*
 * Small scene components and the image loading that one of them uses. Each works on its own node
 * or the nodes below it: the image and the sorting are done once on creation, while following a
 * target and copying the pose repeat every frame.
 */
#include "frame/utilities/SceneUtilities.h"

#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "platform/graphics/ImageFile.h"

namespace frame {

REGISTER_COMPONENT(BytesToImage);
REGISTER_COMPONENT(ObjectMoverToTarget);
REGISTER_COMPONENT(ObjectInfo);
REGISTER_COMPONENT(SorterMeshObjects);

Sprite LoadSpriteFromBytes(std::string_view resourcePath, bool haveAlpha) {
    // A missing file reaches the decoder as empty data, so both a missing and an unreadable image
    // end as an empty sprite below.
    std::optional<Bitmap> pixels = platform::DecodeImage(Resources::Read(resourcePath).value_or(""), haveAlpha);
    return pixels ? Sprite::FromPixels(std::move(*pixels)) : Sprite();
}

void BytesToImage::Describe(Fields& fields) {
    fields("bytes", _bytes);
}

void BytesToImage::LoadAndAssignImage() {
    auto* image = GetNode().Get<Image>();
    // Without an image component or a file name the node keeps the picture it has.
    if (image && !_bytes.empty()) image->SetSprite(LoadSpriteFromBytes(_bytes, false));
}

void ObjectMoverToTarget::Describe(Fields& fields) {
    fields.Optional("target", _target);
}

void ObjectMoverToTarget::LateUpdate() {
    if (_target) GetNode().SetPosition(_target->Position());
}

void ObjectInfo::Update() {
    const Node& node = GetNode();
    _globalPosition = node.Position();
    _localPosition = node.LocalPosition();
    _losyScale = node.WorldScale();
    _sizeDelta = node.SizeDelta();
    _rectSize = node.Size();
    _anchoredPosition = node.AnchoredPosition();
}

void SorterMeshObjects::SortingByZPosition() {
    std::vector<Graphic*> graphics = GetNode().GetAllInChildren<Graphic>();
    // The sort is stable, so graphics with equal sorting orders keep the order in which they were
    // collected.
    std::ranges::stable_sort(graphics, {}, &Graphic::GetSortingOrder);
    for (int place = 0; Graphic * graphic : graphics) graphic->GetNode().SetSiblingIndex(place++);
}

}  // namespace frame
