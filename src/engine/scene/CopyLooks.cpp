/*
 * Copies placement and the active flag from one node to another, then the visible properties of
 * components that both have, then does the same for children matched by name. The target keeps its
 * structure: no node or component is added or removed.
 */
#include "engine/scene/CopyLooks.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace engine {

namespace {

template <class T, class Copy>
void CopyComponent(const Node& from, Node& to, Copy copy) {
    if (from.Get<T>() && to.Get<T>()) copy(*from.Get<T>(), *to.Get<T>());
}

void CopySorting(const Sortable& from, Sortable& to) {
    // A source without its own sorting leaves the target's as it is, even if the target overrides
    // it.
    if (from.OverridesSorting()) to.SetSortingLayerAndOrder(from.GetSortingLayer(), from.GetSortingOrder());
}

}  // namespace

void CopyLooks(const Node& from, Node& to) {
    to.SetPivot(from.Pivot());
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetSizeDelta(from.SizeDelta());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalRotationY(from.LocalRotationY());
    to.SetActive(from.IsActiveSelf());

    CopyComponent<Canvas>(from, to, CopySorting);
    CopyComponent<CanvasGroup>(from, to, [](const CanvasGroup& a, CanvasGroup& b) { b.SetAlpha(a.Alpha()); });
    CopyComponent<Image>(from, to, [](const Image& a, Image& b) { b.SetSprite(a.GetSprite()); });
    CopyComponent<Text>(from, to, [](const Text& a, Text& b) { b.SetText(a.GetText()); });
    CopyComponent<Graphic>(from, to, [](const Graphic& a, Graphic& b) {
        CopySorting(a, b);
        b.SetColor(a.GetColor());
        b.SetMaterial(a.GetMaterial());
    });

    // The target's children lead. One without a namesake in the source stays unchanged, and
    // surplus source children are ignored.
    for (Node* child : to.Children()) {
        if (const Node* twin = from.Child(child->Name())) CopyLooks(*twin, *child);
    }
}

}  // namespace engine
