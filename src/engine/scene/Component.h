#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {

class DrawingComponent;
class Fields;
class Node;
class Placed;
struct DrawState;

/// Behaviour or looks attached to a node. Register a class with `REGISTER_COMPONENT` to use it in templates.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, alive and on an active node: only then does it get steps.
    bool IsRunning() const { return _running; }
    /// Removes this component alone, at once.
    void Remove();

    /// Declares the fields that a template may set. Overrides call their base first.
    virtual void Describe(Fields&) {}

    /// Runs inside instantiation, active or not, once all values are set; children before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs before the first per-frame step.
    virtual void OnStart() {}
    /// Runs while the node and its children are still whole.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// The node's width or height changed.
    virtual void OnRectChanged() {}
    /// A child came, went, was reordered, switched on or off, resized or scaled.
    virtual void OnChildrenChanged() {}
    /// An event of a clip playing on this node or below it. Return true to keep it from going further up.
    virtual bool OnAnimationEvent(std::string_view /*name*/, std::string_view /*argument*/) { return false; }

    /// A cast that is quick enough to try on every component in every frame.
    virtual Placed* AsPlaced() { return nullptr; }
    virtual DrawingComponent* AsDrawing() { return nullptr; }
    /// Answers false to let a press at that world point pass through this node and everything below it.
    virtual bool AcceptsHit(Vec2 /*point*/) const { return true; }

protected:
    /// Asks for `UpdateLayout` before the next drawing.
    void RequestLayout();

private:
    friend class Node;
    friend class Scene;

    enum Phase : unsigned char { Steps = 1, Animates = 2, LateSteps = 4 };

    // Private so that overrides cannot call them: reaching one tells the scene to stop calling it.
    virtual void Update() { _phases &= ~Steps; }
    virtual void Animate() { _phases &= ~Animates; }
    virtual void LateUpdate() { _phases &= ~LateSteps; }
    virtual void UpdateLayout() {}

    void RefreshRunning();

    Node* _node = nullptr;
    unsigned char _phases = Steps | Animates | LateSteps;
    /// The phases whose list holds it now.
    unsigned char _listed = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _layoutRequested = false;
};

/// What takes part in drawing: what has a place in the drawing order, and what changes how its node and everything
/// below are drawn. The walk through the scene visits only these, so only these can change the drawing.
class DrawingComponent : public Component {
public:
    DrawingComponent* AsDrawing() final { return this; }
    /// Changes how this node and everything below it is drawn.
    virtual void ModifyDraw(DrawState&) {}
};

}  // namespace engine
