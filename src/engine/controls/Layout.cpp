/*
 * Describes the layout components and arranges a group's children in rows. `UpdateLayout` sizes
 * the children, measures the rows, fits the node to them if asked, and then places the children
 * from the top row down. The subclasses supply only the column count and the cell size, so one
 * algorithm serves rows, columns and grids.
 */
#include "engine/controls/Layout.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutElement::Describe(Fields& fields) {
    fields("ignore", _ignore);
    fields("preferredWidth", _preferred.x);
    fields("preferredHeight", _preferred.y);
}

void LayoutElement::SetPreferredHeight(float height) {
    _preferred.y = height;
    Changed();
}

void LayoutElement::Changed() {
    const Node* parent = GetNode().Parent();
    if (auto* group = parent ? parent->Get<LayoutGroup>() : nullptr) group->OnChildrenChanged();
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("spacing", _spacing);
    fields("align", _align);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
    fields("useChildScale", _useChildScale);
    fields("reverse", _reverse);
}

void LayoutGroup::OnChildrenChanged() {
    // `UpdateLayout` itself sizes and moves nodes; changes reported meanwhile must not request
    // another layout.
    if (!_arranging) RequestLayout();
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    RequestLayout();
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    RequestLayout();
}

void LayoutGroup::UpdateLayout() {
    if (!IsEnabled()) return;
    Node& node = GetNode();
    const Vec2 padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
    _arranging = true;

    std::vector<Node*> children;
    for (Node* child : node.Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (!child->IsActiveSelf() || (element && element->IsIgnored())) continue;
        Vec2 size = CellSize(child->Size(), node.Size() - padding);
        for (const int axis : {0, 1}) {
            // A preferred side wins over `expand` and over the grid's `cell`.
            if (element && element->PreferredSize()[axis] >= 0) size[axis] = element->PreferredSize()[axis];
        }
        child->SetSize(size);
        children.push_back(child);
    }
    if (_reverse) std::ranges::reverse(children);

    const auto extent = [this](const Node* child) {
        // The absolute value lets a mirrored child, with a negative scale, take up the same room.
        return _useChildScale ? child->Size() * glm::abs(child->LocalScale()) : child->Size();
    };
    // A horizontal layout without children reports 0 columns, which would divide by zero below.
    const size_t columns = std::max(Columns(static_cast<int>(children.size())), 1);
    // The row count rounds up: 5 children in 2 columns give 3 rows. Widths start one spacing below
    // zero to cancel the gap before the first child: two children of 50 with spacing 10 give -10 +
    // 60 + 60 = 110.
    std::vector<Vec2> rows((children.size() + columns - 1) / columns, Vec2(-_spacing.x, 0));
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2& row = rows[i / columns];
        row = {row.x + _spacing.x + extent(children[i]).x, std::max(row.y, extent(children[i]).y)};
    }
    Vec2 content(0, rows.empty() ? 0 : -_spacing.y);
    for (const Vec2& row : rows) content = {std::max(content.x, row.x), content.y + _spacing.y + row.y};

    const Vec2 fitted = content + padding;
    node.SetSize({_fitWidth ? fitted.x : node.Size().x, _fitHeight ? fitted.y : node.Size().y});

    // Read again, because fitting may just have changed the node's size.
    const Vec2 room = node.Size() - padding;
    const Vec2 corner = node.LocalRect().min + Vec2(_padding.left, _padding.bottom);
    // Starts one spacing above the content's top, since each row begins by stepping down a spacing
    // and its own height. With room 100, content 60 and a vertical alignment of 1, the top lies
    // 100 above the corner; with 0, it lies 60 above.
    Vec2 cursor(0, corner.y + (room.y - content.y) * _align.point.y + content.y + _spacing.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2& row = rows[i / columns];
        const Vec2 size = extent(children[i]);
        if (i % columns == 0) cursor = {corner.x + (room.x - row.x) * _align.point.x, cursor.y - _spacing.y - row.y};
        // The cursor marks the bottom left of the child's place, whereas a node's position is that
        // of its pivot, hence the added share of the size.
        children[i]->SetLocalPosition(cursor + Vec2(0, (row.y - size.y) * _align.point.y) +
                                      size * children[i]->Pivot());
        cursor.x += size.x + _spacing.x;
    }
    _arranging = false;
}

void HorizontalLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("expand", _expand);
}

void VerticalLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("expand", _expand);
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("columns", _columns);
    fields("cell", _cell);
}

}  // namespace engine
