/*
 * Keeps the scene tree together: who is whose child, what is active, and when component hooks run.
 * The Scene owns the nodes, while parents and children are linked by plain pointers. Attach only
 * stores a component; AddLive creates it at once, and the nodes of a template wait for Awaken.
 * SetParent and Detach keep the child lists and hit area counts in step. Hooks may change the
 * tree, so the loops that call them work on copies or by index.
 */
#include "engine/scene/Node.h"

#include "engine/core/Logger.h"
#include "engine/core/Strings.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Lists a node's own components before those of its children. Dying ones that are not yet dead are
// included, which DestroyNow has to allow for.
void GatherComponents(const Node& node, bool includeInactive, std::vector<Component*>& found) {
    for (const auto& component : node.Components()) {
        if (component->IsAlive()) found.push_back(component.get());
    }
    for (const Node* child : node.Children()) {
        if (includeInactive || child->IsActiveSelf()) GatherComponents(*child, includeInactive, found);
    }
}

/// Breadth first, so that the nearest match wins.
Node* FindBelow(const Node& start, std::span<const std::string_view> steps) {
    std::vector<Node*> queue = start.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->Name() == steps.front()) {
            // A match whose remaining steps lead nowhere does not end the search: for
            // "Panel/Close", a Panel without a Close is passed over for the next one.
            if (Node* found = steps.size() == 1 ? node : FindBelow(*node, steps.subspan(1))) return found;
        }
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = Scene::Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.SetParent(parent, false);
    return node;
}

Node::~Node() = default;

void Node::Destroy() {
    Scene::QueueDestroy(*this);
}

void Node::DestroyNow() {
    if (std::exchange(_dying, true)) return;
    // A hook may add children, or rescue some by moving them out.
    for (auto doomed = ComponentsInChildren(true); !doomed.empty(); doomed = ComponentsInChildren(true)) {
        // Components already handled stay in the list until MarkTreeDead, so without this the loop
        // would never end.
        std::erase_if(doomed, [](const Component* component) { return component->_dying; });
        if (doomed.empty()) break;
        for (Component* component : doomed) {
            // An earlier hook of this pass may have moved the component out or destroyed its node.
            // The place is tested first, so that a rescued component is not marked as dying.
            if (!component->_node->IsWithin(*this) || std::exchange(component->_dying, true)) continue;
            component->RefreshRunning();
            if (component->_created) Guarded(_name, [component] { component->OnDestroy(); });
        }
    }
    Detach();
    MarkTreeDead();
}

void Node::MarkTreeDead() {
    _dying = true;
    _active = false;
    MarkDead();
    for (const auto& component : _components) component->MarkDead();
    for (Node* child : _children) child->MarkTreeDead();
    Scene::NoteDeath(*this);
}

void Node::DestroyChildren() {
    // Destroy only queues, so the list does not change under the loop.
    for (Node* child : _children) child->Destroy();
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

const std::string& Node::Layer() const {
    return _layer.empty() && _parent ? _parent->Layer() : _layer;
}

void Node::SetLayer(std::string layer) {
    // The children take their copies before the string is moved away.
    for (Node* child : _children) child->SetLayer(layer);
    _layer = std::move(layer);
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    RefreshActive();
    if (_parent) _parent->NotifyChildrenChanged();
}

void Node::RefreshActive() {
    const bool was = _active;
    // The flags of the whole subtree are settled before the first component is told, so that a
    // hook finds them consistent.
    SpreadActive();
    if (was != _active) RefreshComponents();
}

void Node::SpreadActive() {
    const bool active = _activeSelf && IsAlive() && (!_parent || _parent->_active);
    // Stops where nothing changes: a child that is itself switched off stays inactive, and so does
    // what is below it.
    if (std::exchange(_active, active) == active) return;
    for (Node* child : _children) child->SpreadActive();
}

void Node::RefreshComponents() {
    for (Component* component : ComponentsInChildren(false)) component->RefreshRunning();
}

void Node::SetParent(Node* parent, bool keepWorld) {
    Node& target = parent ? *parent : Scene::Top();
    // Asking for the present parent changes nothing, not even the place among the siblings.
    if (_dying || &target == _parent) return;
    if (target.IsWithin(*this)) return Logger::Error("'" + _name + "' cannot become its own descendant");
    if (!target.IsAlive()) return DestroyNow();

    // World values have to be read while the old parent is still linked.
    const Vec2 position = keepWorld ? Position() : _localPosition, scale = WorldScale(), size = _size;
    const float rotation = Rotation();
    Detach();
    _parent = &target;
    target._children.push_back(this);
    target.CountHitAreas(_hitAreasBelow);
    InvalidateWorld();
    if (keepWorld) {
        // Solves the sum in RefreshRect for the delta: a width of 100 under a parent 300 wide with
        // anchors 0 and 1 gives -200, and -200 + 300 is 100 again.
        _sizeDelta = size - target._size * (_anchorMax - _anchorMin);
        RefreshRect();
        // No local value can undo a scale of 0: on such an axis the node keeps the scale it has.
        const Vec2 above = target.WorldScale();
        SetLocalScale({above.x != 0 ? scale.x / above.x : _scale.x, above.y != 0 ? scale.y / above.y : _scale.y});
        SetRotation(rotation);
        SetPosition(position);
    } else {
        RefreshRect();
    }
    // Comes after the placement, so that hooks run by the change find the node in its new place.
    RefreshActive();
    target.NotifyChildrenChanged();
}

void Node::Detach() {
    Node* parent = std::exchange(_parent, nullptr);
    if (!parent) return;
    parent->CountHitAreas(-_hitAreasBelow);
    std::erase(parent->_children, this);
    parent->NotifyChildrenChanged();
}

void Node::CountHitAreas(int change) {
    for (Node* node = this; node && change != 0; node = node->_parent) node->_hitAreasBelow += change;
}

void Node::NotifyChildrenChanged() {
    // By index, because a hook may add components and so move the storage of the vector.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_created && !_components[i]->_dying) _components[i]->OnChildrenChanged();
    }
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Node*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts among the other siblings: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->NotifyChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Child(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : *found;
}

Node* Node::Find(std::string_view path) const {
    const std::vector<std::string_view> steps = Split(path, "/");
    return steps.empty() ? nullptr : FindBelow(*this, steps);
}

std::vector<Component*> Node::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    GatherComponents(*this, includeInactive, found);
    return found;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    if (!IsAlive()) {
        component->_dying = true;
        component->MarkDead();
    }
    if (DrawingComponent* drawing = component->AsDrawing()) _drawing.push_back(drawing);
    if (const Placed* placed = component->AsPlaced(); placed && placed->GetKind() == Placed::Kind::HitArea) {
        CountHitAreas(1);
    }
    return *_components.emplace_back(std::move(component));
}

Component& Node::AddLive(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Set before the hook, so that notifications reach the component during OnCreate and a later
    // Awaken does not create it twice.
    added._created = true;
    added.OnCreate();
    added.RefreshRunning();
    return added;
}

void Node::Awaken() {
    RunCreationSteps();
    RefreshComponents();
}

void Node::RunCreationSteps() {
    // Children come first, so that OnCreate of a node can use what is below it. The copy stays
    // intact while hooks add or move children.
    for (Node* child : std::vector(_children)) child->RunCreationSteps();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component._dying && !std::exchange(component._created, true)) {
            Guarded(_name, [&] { component.OnCreate(); });
        }
    }
}

}  // namespace engine
