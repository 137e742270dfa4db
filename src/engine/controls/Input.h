#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class Key { None, Escape, Backquote, Backspace, Enter };

/// The pointer (one finger) and the keys. The polled state ignores whatever interface lies above.
class Input {
public:
    static bool IsDown();
    /// In this frame.
    static bool WentDown();
    static bool WentUp();
    static bool KeyWentDown(Key key);
    /// In the world.
    static Vec2 Position();
    /// In pixels from the bottom left.
    static Vec2 ScreenPosition();
    /// What was typed in this frame.
    static const std::string& Typed();

    /// The control last pressed. It stays after the release and clears on a press elsewhere.
    static Node* Selected();
    static void SetSelected(Node* node);
    /// The topmost node that would take a press at a world point.
    static Node* HitTest(Vec2 point);

    /// While `sheet` is alive and active, only its controls take presses and the polled state reads as idle.
    /// It also reads as idle during a press on a node tagged "System".
    static void SetModal(Node* sheet);

    // For the window and the harness. Events queue up; a frame takes at most one press or release.
    static void PushDown(Vec2 world);
    static void PushMove(Vec2 world);
    static void PushUp();
    static void PushKey(Key key);
    static void PushText(std::string text);

private:
    friend class Engine;

    static void Reset();
    static void Dispatch();
};

struct PointerEvent {
    /// In the world: now, where the press began, and the change since the last frame.
    Vec2 position, pressPosition, delta;
};

/// Inherit it beside `Component` to hear of presses on the node's hit area, or on one below it that nobody hears.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a scroll view takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Likewise for drags, which begin once the finger has moved a little.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
