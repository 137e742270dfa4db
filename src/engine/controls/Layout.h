#pragma once

#include <optional>

#include "engine/resources/Values.h"
#include "engine/scene/Node.h"

namespace engine {

/// Tells a layout group how to treat this node. Fields: `ignore`, `preferredWidth`, `preferredHeight`.
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsIgnored() const { return _ignore; }
    /// A negative value leaves that side as it is.
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredHeight(float height);

private:
    void Changed();

    Vec2 _preferred{-1, -1};
    bool _ignore = false;
};

/// Places its node's active children in rows and columns, from the top left. Fields: `padding`, `spacing`, `align`,
/// `fitWidth` and `fitHeight` (size the node to its content), `useChildScale`, `reverse`.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { RequestLayout(); }
    void OnEnable() override { RequestLayout(); }
    void OnRectChanged() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;

    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

protected:
    /// The children per row.
    virtual int Columns(int children) const = 0;
    /// The size to give a child that now has `size`, given the room inside the padding.
    virtual Vec2 CellSize(Vec2 size, Vec2 room) const = 0;

private:
    void UpdateLayout() override;

    Insets _padding;
    Vec2 _spacing;
    Alignment _align;
    bool _fitWidth = false, _fitHeight = false, _useChildScale = false, _reverse = false;
    bool _arranging = false;
};

/// One row. Field: `expand`, to give the children its height.
class HorizontalLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    int Columns(int children) const override { return children; }
    Vec2 CellSize(Vec2 size, Vec2 room) const override { return {size.x, _expand ? room.y : size.y}; }

    bool _expand = false;
};

/// One column. Field: `expand`, to give the children its width.
class VerticalLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    int Columns(int) const override { return 1; }
    Vec2 CellSize(Vec2 size, Vec2 room) const override { return {_expand ? room.x : size.x, size.y}; }

    bool _expand = false;
};

/// Fields: `columns`, `cell` (the size given to every child; their own when absent).
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    int Columns(int) const override { return _columns; }
    Vec2 CellSize(Vec2 size, Vec2) const override { return _cell.value_or(size); }

    int _columns = 2;
    std::optional<Vec2> _cell;
};

}  // namespace engine
