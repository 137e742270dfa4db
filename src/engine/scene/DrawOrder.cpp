/*
 * Walks the active scene tree from the top, gathers the running items of one kind with the draw
 * state inherited on the way down, and sorts them by layer and order. Ties keep the order of the
 * walk. Each call has its own copy of the state, so a node affects its descendants but not its
 * siblings.
 */
#include "engine/scene/DrawOrder.h"

#include "engine/scene/Scene.h"

namespace engine {

namespace {

void SortByPlace(std::span<DrawItem> items) {
    const auto place = [](const DrawItem& item) { return std::pair(item.state.layer, item.state.order); };
    if (!std::ranges::is_sorted(items, {}, place)) std::ranges::stable_sort(items, {}, place);
}

void Collect(const Node& node, DrawState state, Placed::Kind kind, std::vector<DrawItem>& items) {
    if (!node.IsActiveSelf() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    if (kind == Placed::Kind::HitArea && !node.MayTakePresses()) return;

    const SortingGroup* outerGroup = state.group;
    // The walk waits on memory more than it computes: ask for what comes next before it is needed.
    for (DrawingComponent* component : node.DrawingComponents()) __builtin_prefetch(component);
    for (DrawingComponent* component : node.DrawingComponents()) {
        if (component->IsRunning()) component->ModifyDraw(state);
    }
    // Checked after the modifiers, which may change the alpha. Hit areas are still collected when
    // invisible.
    if (kind == Placed::Kind::Graphic && state.alpha <= 0) return;

    const DrawState place = state;
    const bool opensGroup = state.group != outerGroup;
    // Orders inside a group count from zero; `place` keeps the group's own order for the outside.
    if (opensGroup) state.order = 0;

    const size_t first = items.size();
    for (DrawingComponent* component : node.DrawingComponents()) {
        Placed* placed = component->IsRunning() ? component->AsPlaced() : nullptr;
        if (placed && placed->GetKind() == kind)
            placed->ApplySorting(items.emplace_back(DrawItem{placed, state}).state);
    }
    const auto& children = node.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + 1 < children.size()) __builtin_prefetch(children[i + 1]);
        Collect(*children[i], state, kind, items);
    }

    if (!opensGroup) return;
    const std::span members = std::span(items).subspan(first);
    SortByPlace(members);
    // After sorting among themselves, members take the group's place, so the later stable sort
    // cannot reorder them. In a group at order 5, members 2 and 0 become 0, 2 and then both 5.
    // Members on another canvas keep their own place.
    for (DrawItem& member : members) {
        if (member.state.canvas != place.canvas) continue;
        member.state.layer = place.layer;
        member.state.order = place.order;
    }
}

}  // namespace

void CollectInDrawOrder(Placed::Kind kind, std::vector<DrawItem>& items) {
    items.clear();
    Collect(Scene::Top(), {}, kind, items);
    SortByPlace(items);
}

}  // namespace engine
