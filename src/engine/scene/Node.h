#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

struct Blueprint;

/// A place in the scene tree: a transform, a rectangle and components. Keep a `Ref<Node>`, never a pointer.
class Node final : public Object {
public:
    /// Without a parent the node joins the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    Node(const Node&) = delete;
    ~Node() override;

    /// At the end of the frame, with the children it has then.
    void Destroy();
    /// Handles test false at once; the memory stays until the end of the frame.
    void DestroyNow();
    /// A top node so marked outlives scene loads.
    void KeepAcrossScenes() { _persistent = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The scene layer, which physics queries and cameras select by. A node without one has its parent's.
    const std::string& Layer() const;
    /// For this node and everything below it.
    void SetLayer(std::string layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // The tree.

    /// Null for a top node.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Copy the list before a loop that adds, moves or destroys children at once.
    const std::vector<Node*>& Children() const { return _children; }
    /// Makes it the last child. Keeps either the world or the local position, scale and rotation.
    void SetParent(Node* parent, bool keepWorld = true);
    void SetParent(Node& parent, bool keepWorld = true) { SetParent(&parent, keepWorld); }
    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The first direct child of that name, or null.
    Node* Child(std::string_view name) const;
    /// The nearest descendant of that name, or null. In "Panel/Close" each step may skip levels.
    Node* Find(std::string_view path) const;
    void DestroyChildren();

    // The transform. Angles are degrees, anticlockwise, and read back in [0, 360).

    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 world);
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetGlobalPositionX(float x) { SetPosition({x, Position().y}); }
    void SetGlobalPositionY(float y) { SetPosition({Position().x, y}); }
    void SetLocalPositionX(float x) { SetLocalPosition({x, _localPosition.y}); }
    void SetLocalPositionY(float y) { SetLocalPosition({_localPosition.x, y}); }
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }

    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    void SetLocalScaleX(float x) { SetLocalScale({x, _scale.y}); }
    void SetLocalScaleY(float y) { SetLocalScale({_scale.x, y}); }
    /// The product of the scales from the top down.
    Vec2 WorldScale() const;

    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The turn about the vertical axis: 180 is a mirror, 90 is edge on.
    float LocalRotationY() const { return _rotationY; }
    void SetLocalRotationY(float degrees);

    const Affine& World() const;
    Vec2 ToWorld(Vec2 local) const { return World() * local; }
    Vec2 ToLocal(Vec2 world) const { return World().Inverse() * world; }
    /// The local position that would put this node at a world point.
    Vec2 ToParentSpace(Vec2 world) const;

    // The rectangle. It is valid while inactive too.

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }
    /// What the size adds to the span of the anchors: the size itself when they are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    void SetSizeX(float delta) { SetSizeDelta({delta, _sizeDelta.y}); }
    void SetSizeY(float delta) { SetSizeDelta({_sizeDelta.x, delta}); }
    /// (0, 0) is bottom left, (1, 1) top right. Changing pivot or anchors keeps the anchored position.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Rect LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    Rect WorldRect() const { return World() * LocalRect(); }
    /// Whether a world point lies in the rectangle; never at scale 0.
    bool Contains(Vec2 world) const;

    // Components. The getters answer null when there is none.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Those that take part in drawing, in the same order.
    const std::vector<DrawingComponent*>& DrawingComponents() const { return _drawing; }
    /// False only when no hit area was ever attached at or below this node, so that a hit test can pass over it.
    bool MayTakePresses() const { return _hitAreasBelow > 0; }

    template <class T>
    T& Add() {
        return static_cast<T&>(AddLive(std::unique_ptr<Component>(new T)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && component->IsAlive()) return found;
        }
        return nullptr;
    }
    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParent() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParent<T>();
    }
    /// On this node and below, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// Inactive means switched off below this node, whatever its ancestors are.
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;

private:
    friend class Scene;
    friend class TemplateBuilder;

    explicit Node(std::string name) : _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    Component& AddLive(std::unique_ptr<Component> component);
    /// Runs the creation steps, then the enable hooks, of what was attached at or below this node.
    void Awaken();
    void RunCreationSteps();
    void RefreshActive();
    void SpreadActive();
    void RefreshComponents();
    void MarkTreeDead();
    void Detach();
    void NotifyChildrenChanged();
    Vec2 AnchorPoint() const;
    void RefreshRect(bool pivotMoved = false);
    void InvalidateWorld();
    void CountHitAreas(int change);

    // What every frame's walk over the tree reads comes first, on as few cache lines as can be.
    bool _activeSelf = true, _active = true, _persistent = false, _dying = false;
    mutable bool _worldValid = false;
    Vec2 _scale{1, 1};
    std::vector<Node*> _children;
    std::vector<DrawingComponent*> _drawing;
    /// Hit areas attached here and below; one removed from a node that lives on is still counted.
    int _hitAreasBelow = 0;
    Node* _parent = nullptr;
    Vec2 _size, _pivot{0.5f, 0.5f};
    mutable Affine _world;

    Vec2 _localPosition, _anchoredPosition;
    float _rotation = 0, _rotationY = 0;
    Vec2 _sizeDelta, _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f};
    std::string _name, _tag, _layer;
    /// What it was built from, for cloning.
    std::shared_ptr<const Blueprint> _blueprint;
    /// Last, so that the components go while the rest of the node is still whole.
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
