/*
 * Works out from the scene what a player can see and tap. Hit areas or graphics are collected in
 * draw order and cut to their clip and the screen, and what remains is tested. Controls must also
 * pass a hit test at a concrete point, whereas FindNode searches the tree without regard to
 * visibility. VisibleTexts and DrawnArea rebuild the layout first; the searches for controls leave
 * that to the caller.
 */
#include "harness/Inspection.h"

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

namespace harness {

using namespace engine;

namespace {

std::vector<DrawItem> Collect(Placed::Kind kind) {
    std::vector<DrawItem> items;
    CollectInDrawOrder(kind, items);
    return items;
}

/// Inside out when nothing of it is on the screen.
Rect VisiblePart(const DrawItem& item) {
    return item.placed->GetNode().WorldRect().Intersection(item.state.clip).Intersection(Screen::Bounds());
}

bool IsInsideOut(const Rect& rect) {
    // A rectangle of no width or height is not inside out, so a caller that needs a real area has
    // to check that as well.
    return rect.min.x > rect.max.x || rect.min.y > rect.max.y;
}

bool TakesTaps(const Node& node) {
    // A Selectable has the last word: when it is not interactable, the node takes no taps even if
    // it has a handler.
    const auto* selectable = node.Get<Selectable>();
    return selectable ? selectable->IsInteractable() : node.Get<PointerHandler>() != nullptr;
}

std::optional<Control> AsReachableControl(const DrawItem& item) {
    const Node& node = item.placed->GetNode();
    const Rect area = VisiblePart(item);
    if (!TakesTaps(node) || IsInsideOut(area)) return std::nullopt;

    // The middle first, then outwards: a control may be partly covered.
    static constexpr float Samples[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    // Rows are the outer loop, so the middle row is tried in full first. In an area from x 100 to
    // 300 the points are at 200, 150, 250, 110 and 290.
    for (const float y : Samples) {
        for (const float x : Samples) {
            const Vec2 point = glm::round(area.min + area.Size() * Vec2(x, y));
            const Node* hit = Input::HitTest(point);
            // The hit may be a child, such as a label on a button, so the handler found upwards
            // from it is compared instead of the node itself.
            if (hit && hit->GetInParent<PointerHandler>() == node.Get<PointerHandler>()) {
                return Control{node.Path(), point};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    for (const DrawItem& item : Collect(Placed::Kind::HitArea)) {
        if (auto control = AsReachableControl(item)) controls.push_back(std::move(*control));
    }
    return controls;
}

std::vector<VisibleText> VisibleTexts() {
    Scene::RebuildLayout();
    std::vector<VisibleText> texts;
    for (const DrawItem& item : Collect(Placed::Kind::Graphic)) {
        auto* text = dynamic_cast<Text*>(item.placed);
        if (!text || text->GetText().empty() || IsInsideOut(VisiblePart(item))) continue;
        // Both opacities count together: 0.1 times 0.05 is 0.005, which is too faint to be seen.
        if (item.state.alpha * text->GetColor().a < 0.01f) continue;
        const Node& node = text->GetNode();
        texts.push_back({node.Path(), text->GetText(), text->Overflows(),
                         text->DrawnFontSize() * std::abs(node.WorldScale().y), node.World() * text->DrawnRect(),
                         node.GetInParent<ScrollView>() != nullptr});
    }
    return texts;
}

std::optional<Rect> DrawnArea(const Node& node) {
    Scene::RebuildLayout();
    std::optional<Rect> area;
    for (const DrawItem& item : Collect(Placed::Kind::Graphic)) {
        const auto* graphic = dynamic_cast<const Graphic*>(item.placed);
        if (!graphic || !graphic->GetNode().IsWithin(node) || item.state.alpha * graphic->Alpha() < 0.01f) continue;
        const Rect part = VisiblePart(item);
        // A part without area shows nothing, yet it would stretch the union towards its place.
        if (IsInsideOut(part) || part.Size().x * part.Size().y <= 0) continue;
        area = area ? area->Union(part) : part;
    }
    return area;
}

bool PathMatches(std::string_view path, std::string_view name) {
    const auto have = Split(path, "/"), wanted = Split(name, "/");
    // The last names must agree, so "Panel/Close" does not match "Panel/Close/Icon".
    if (have.empty() || wanted.empty() || have.back() != wanted.back()) return false;
    auto next = have.begin();
    for (const std::string_view step : wanted) {
        // Searching on from behind the previous find keeps the order: "Root/Panel/Body/Close"
        // matches "Panel/Close" but would not match "Body/Panel/Close".
        next = std::find(next, have.end(), step);
        if (next == have.end()) return false;
        ++next;
    }
    return true;
}

std::optional<Control> FindControl(std::string_view name) {
    const std::vector<DrawItem> items = Collect(Placed::Kind::HitArea);
    // Reversed to go from front to back. A match that cannot be reached does not end the search,
    // since one further back may be reachable.
    for (const DrawItem& item : std::views::reverse(items)) {
        if (!PathMatches(item.placed->GetNode().Path(), name)) continue;
        if (auto control = AsReachableControl(item)) return control;
    }
    return std::nullopt;
}

Node* FindNode(std::string_view name) {
    Node* inactiveMatch = nullptr;
    std::vector<Node*> nodes = Scene::Top().Children();
    // Children are appended while the loop runs, which searches level by level. An index stays
    // valid when the vector grows, where an iterator would not.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node* node = nodes[i];
        // The cheap comparison of the node's own name spares building most paths.
        if (name.ends_with(node->Name()) && PathMatches(node->Path(), name)) {
            if (node->IsActive()) return node;
            if (!inactiveMatch) inactiveMatch = node;
        }
        nodes.insert(nodes.end(), node->Children().begin(), node->Children().end());
    }
    return inactiveMatch;
}

}  // namespace harness
