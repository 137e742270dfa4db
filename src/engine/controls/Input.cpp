/*
 * Turns queued pointer, key and text events into polled state for the frame and into messages to
 * handlers on nodes. The Push functions only queue; `Dispatch` empties the key and text queues,
 * takes pointer events up to the first press or release, and then runs `Drag`, `Press` or
 * `Release`. These share one file-wide state: a press picks the nodes that hear it, and later
 * drags and the release go to those nodes. Messages go to the nearest node, from the hit one
 * upwards, that has a running handler.
 */
#include "engine/controls/Input.h"

#include <deque>

#include "engine/controls/Button.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

/// How far the finger may slip before a press becomes a drag.
constexpr float DragThreshold = 18;

struct RawPointer {
    enum class Kind { Down, Move, Up } kind;
    Vec2 position;
};

struct InputState {
    std::deque<RawPointer> pointerQueue;
    std::vector<Key> keyQueue, keys;
    std::string textQueue, typed;

    PointerEvent pointer;
    bool down = false, wentDown = false, wentUp = false, dragging = false;
    /// The press began under a modal sheet, so the game is not to see it even if the sheet goes.
    bool pressIsHidden = false;
    Ref<Node> selected, pressed, dragged, modal;
};

InputState input;

Node* ActiveModal() {
    return input.modal && input.modal->IsActive() ? input.modal.Get() : nullptr;
}

bool IsPointerVisible() {
    return !input.pressIsHidden && !ActiveModal();
}

template <class Handler>
std::vector<std::pair<Component*, Handler*>> HandlersOn(const Node& node) {
    // Collected first, so the walk over the components is over before a message goes out.
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsRunning()) handlers.emplace_back(component.get(), handler);
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*message)(const PointerEvent&)) {
    if (!node) return;
    for (const auto& [component, handler] : HandlersOn<Handler>(*node)) {
        // An earlier handler may have stopped this component since the list was made.
        if (component->IsRunning())
            Guarded("a pointer event", [target = handler, message] { (target->*message)(input.pointer); });
    }
}

void Press() {
    input.down = input.wentDown = true;
    input.dragging = false;
    input.pointer.pressPosition = input.pointer.position;
    input.pointer.delta = {};

    Node* hit = Input::HitTest(input.pointer.position);
    input.pressIsHidden = ActiveModal() || (hit && hit->Tag() == "System");
    const Selectable* control = hit ? hit->GetInParent<Selectable>() : nullptr;
    // A press on empty space or on a control that is not interactable clears the selection.
    input.selected = control && control->IsInteractable() ? &control->GetNode() : nullptr;
    // Press and drag are looked up separately, so a button inside a scroll view gets the press
    // while the view gets the drag.
    input.pressed = NearestWith<PointerHandler>(hit);
    input.dragged = NearestWith<DragHandler>(hit);
    Send(input.pressed, &PointerHandler::OnPointerDown);
}

void Drag() {
    if (!input.dragged || input.pointer.delta == Vec2()) return;
    if (!input.dragging) {
        // Measured from where the press began, not from the last frame: 17 units away is still a
        // press, 18 starts the drag.
        if (glm::distance(input.pointer.position, input.pointer.pressPosition) < DragThreshold) return;
        input.dragging = true;
        // The drag takes the press away. With `pressed` empty, `Release` finds nothing to click. A
        // node that handles both, such as a slider, keeps its press.
        if (input.pressed != input.dragged) Send(std::exchange(input.pressed, {}), &PointerHandler::OnPointerUp);
        Send(input.dragged, &DragHandler::OnBeginDrag);
    }
    Send(input.dragged, &DragHandler::OnDrag);
}

void Release() {
    input.down = false;
    input.wentUp = true;
    const Ref<Node> pressed = std::exchange(input.pressed, {});
    // Decided before `OnPointerUp` goes out, since that handler may change what lies under the
    // pointer. A click needs the release to lead to the node that was pressed.
    const bool clicked = pressed && pressed == NearestWith<PointerHandler>(Input::HitTest(input.pointer.position));
    Send(pressed, &PointerHandler::OnPointerUp);
    if (clicked) Send(pressed, &PointerHandler::OnPointerClick);
    if (std::exchange(input.dragging, false)) Send(input.dragged, &DragHandler::OnEndDrag);
}

bool LetsHitThrough(const Node* node, Vec2 point) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // One running component on the node or on an ancestor is enough to refuse the point.
            if (component->IsRunning() && !component->AcceptsHit(point)) return true;
        }
    }
    return false;
}

}  // namespace

bool Input::IsDown() {
    return input.down && IsPointerVisible();
}

bool Input::WentDown() {
    return input.wentDown && IsPointerVisible();
}

bool Input::WentUp() {
    // A modal sheet is not asked about here, so a game that saw the press begin also sees it end
    // when a sheet opens in between.
    return input.wentUp && !input.pressIsHidden;
}

bool Input::KeyWentDown(Key key) {
    return !ActiveModal() && std::ranges::find(input.keys, key) != input.keys.end();
}

Vec2 Input::Position() {
    return input.pointer.position;
}

Vec2 Input::ScreenPosition() {
    // The world's origin is the middle of the screen: at 1080 by 1920, the point (0, 0) becomes
    // (540, 960).
    return Position() + Screen::Size() / 2.f;
}

const std::string& Input::Typed() {
    return input.typed;
}

Node* Input::Selected() {
    return input.selected.Get();
}

void Input::SetSelected(Node* node) {
    input.selected = node;
}

Node* Input::HitTest(Vec2 point) {
    std::vector<DrawItem> areas;
    CollectInDrawOrder(Placed::Kind::HitArea, areas);
    const Node* modal = ActiveModal();
    // Walks backwards, because what is drawn last lies on top.
    for (auto item = areas.rbegin(); item != areas.rend(); ++item) {
        Node& node = item->placed->GetNode();
        if (modal && !node.IsWithin(*modal)) continue;
        if (static_cast<HitArea*>(item->placed)->Covers(point) && !LetsHitThrough(&node, point)) return &node;
    }
    return nullptr;
}

void Input::SetModal(Node* sheet) {
    input.modal = sheet;
}

void Input::PushDown(Vec2 world) {
    input.pointerQueue.push_back({RawPointer::Kind::Down, world});
}

void Input::PushMove(Vec2 world) {
    input.pointerQueue.push_back({RawPointer::Kind::Move, world});
}

void Input::PushUp() {
    input.pointerQueue.push_back({RawPointer::Kind::Up, {}});
}

void Input::PushKey(Key key) {
    input.keyQueue.push_back(key);
}

void Input::PushText(std::string text) {
    input.textQueue += text;
}

void Input::Reset() {
    input = {};
}

void Input::Dispatch() {
    input.keys = std::exchange(input.keyQueue, {});
    input.typed = std::exchange(input.textQueue, {});
    input.wentDown = input.wentUp = false;

    const Vec2 before = input.pointer.position;
    bool flips = false;
    // Stops after one press or release, so a quick tap is not lost to polling. Down, Move, Up
    // takes two frames: the first ends at Down, the second takes Move and Up.
    while (!input.pointerQueue.empty() && !flips) {
        const RawPointer event = input.pointerQueue.front();
        input.pointerQueue.pop_front();
        // An Up carries no position, so the last known one stays.
        if (event.kind != RawPointer::Kind::Up) input.pointer.position = event.position;
        flips = event.kind == (input.down ? RawPointer::Kind::Up : RawPointer::Kind::Down);
    }
    input.pointer.delta = input.pointer.position - before;

    // The drag comes before the release, so movement that arrived in the same frame still counts.
    if (input.down) Drag();
    if (flips) input.down ? Release() : Press();
}

}  // namespace engine
