#pragma once

#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace frame {

/// Sets the nearest text named "Text" below the button.
void SetText(Button& button, std::string text);
/// Sets the nearest text named "Placeholder" below a text input.
void SetPlaceholder(Selectable& input, std::string text);
/// Also dims the button's picture while it is off.
void SetInteractable(Button& button, bool interactable);
void PlayPressAnimation(Button& button);
void CopyTextInBuffer(const Text& text);

/// The normalised position that centres a point, given from the content's bottom left. An axis that cannot scroll
/// keeps its value.
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const Node& item);
void FocusAtPoint(ScrollView& view, Vec2 focusPoint);
void FocusOnItem(ScrollView& view, const Node& item);
Tween ScrollToItem(ScrollView& view, const Node& item, float time);
/// These ease out over 1 / `speed` seconds, whatever the time scale.
Tween LerpToScrollPositionCoroutine(ScrollView& view, Vec2 target, float speed);
Tween FocusAtPointCoroutine(ScrollView& view, Vec2 focusPoint, float speed);
Tween FocusOnItemCoroutine(ScrollView& view, const Node& item, float speed);

}  // namespace frame
