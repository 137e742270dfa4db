/*
 * Helpers for buttons, inputs and scroll views. The scrolling ones share one calculation, which
 * turns a point or an item into a normalised position. That position is then either set at once or
 * reached by a tween.
 */
#include "frame/extensions/Controls.h"

#include "engine/scene/Scene.h"
#include "frame/Log.h"
#include "platform/Platform.h"

namespace frame {

namespace {

void SetChildText(const Component& control, std::string_view name, std::string text) {
    const Node* child = control.GetNode().Find(name);
    Text* label = child ? child->Get<Text>() : nullptr;
    // A control without such a child, or whose child has no text component, is reported and
    // otherwise left alone.
    label ? label->SetText(std::move(text)) : Log::Assert(&control, name);
}

Tween ScrollTo(ScrollView& view, Vec2 target, float time) {
    return TweenValue(&view, view.NormalizedPosition(), target, time, &ScrollView::SetNormalizedPosition);
}

}  // namespace

void SetText(Button& button, std::string text) {
    SetChildText(button, "Text", std::move(text));
}

void SetPlaceholder(Selectable& input, std::string text) {
    SetChildText(input, "Placeholder", std::move(text));
}

void SetInteractable(Button& button, bool interactable) {
    button.SetInteractable(interactable);
    if (Graphic* picture = button.TargetGraphic()) picture->SetAlpha(interactable ? 1 : 0.5f);
}

void PlayPressAnimation(Button& button) {
    Node& node = button.GetNode();
    // The second tween returns to a scale of 1, not to the scale the button had before.
    TweenScale(node, 0.9f, 0.1f).Then(&node, [&node] { TweenScale(node, 1, 0.1f); });
}

void CopyTextInBuffer(const Text& text) {
    platform::Platform::Current().shell->SetClipboard(text.GetText());
}

// Centres the point in the view as far as the content allows. With content 1000 high, a view of
// 400 and a point at 600, 600 is hidden and 400 lies before the view, giving about 0.67. A point
// at 100 gives -100, which is clamped to 0.
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint) {
    // Sizes are read just below, so pending layout changes must be applied first.
    Scene::RebuildLayout();
    const Node& content = view.Content();
    const Vec2 visible = content.Parent()->Size(), hidden = content.Size() * content.LocalScale() - visible;
    const Vec2 before = focusPoint * content.LocalScale() - visible / 2.f;
    Vec2 position = view.NormalizedPosition();
    // An axis that does not scroll, or whose content fits, keeps its current position. This also
    // avoids a division by zero.
    if (view.IsHorizontal() && hidden.x > 0) position.x = Clamp01(before.x / hidden.x);
    if (view.IsVertical() && hidden.y > 0) position.y = Clamp01(before.y / hidden.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const Node& item) {
    Scene::RebuildLayout();
    const Node& content = view.Content();
    // Subtracting the minimum corner makes the point relative to the content's corner rather than
    // its pivot, as the other overload expects.
    return CalculateFocusedScrollPosition(view, content.ToLocal(item.WorldRect().Center()) - content.LocalRect().min);
}

void FocusAtPoint(ScrollView& view, Vec2 focusPoint) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void FocusOnItem(ScrollView& view, const Node& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Tween ScrollToItem(ScrollView& view, const Node& item, float time) {
    return ScrollTo(view, CalculateFocusedScrollPosition(view, item), time);
}

Tween LerpToScrollPositionCoroutine(ScrollView& view, Vec2 target, float speed) {
    // The speed is the inverse of the duration, so 2 takes half a second whatever the distance. It
    // must be above 0.
    return ScrollTo(view, target, 1 / speed).Eased(Ease::OutQuad).Unscaled();
}

Tween FocusAtPointCoroutine(ScrollView& view, Vec2 focusPoint, float speed) {
    return LerpToScrollPositionCoroutine(view, CalculateFocusedScrollPosition(view, focusPoint), speed);
}

Tween FocusOnItemCoroutine(ScrollView& view, const Node& item, float speed) {
    // The target is worked out once at the start, so an item that moves during the tween is not
    // followed.
    return LerpToScrollPositionCoroutine(view, CalculateFocusedScrollPosition(view, item), speed);
}

}  // namespace frame
