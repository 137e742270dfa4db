/*
 * Holds the node tree and the frame's deferred work in one file-wide state that the static methods
 * share. Components enter a list per phase through Enlist, and RunPhase walks these lists.
 * Requests for layout, destruction or another scene are only queued; RebuildLayout and EndFrame
 * carry them out. Memory is released later still: NoteDeath records a node, and FreeTheDead clears
 * the lists before it lets the dead objects go. Open has to come before any use of Top.
 */
#include "engine/scene/Scene.h"

#include <bit>

#include "engine/core/Logger.h"
#include "engine/scene/Prefab.h"

namespace engine {

namespace {

// `top` and `nodes` own their nodes. The phase lists and `bereaved` hold plain pointers, so they
// must be cleared of an object before it is freed; the queues hold references that are tested
// before use.
struct SceneState {
    std::unique_ptr<Node> top;
    std::vector<std::unique_ptr<Node>> nodes;
    /// For each phase, the running components that still want it.
    std::array<std::vector<Component*>, 3> phases;
    std::vector<Ref<Component>> layoutQueue;
    std::vector<Ref<Node>> destroyQueue;
    /// Nodes that died or lost a component in this frame.
    std::vector<Node*> bereaved;
    std::string current, pending;
};

SceneState scene;

}  // namespace

Node& Scene::Top() {
    return *scene.top;
}

// Only notes the name for EndFrame. A second call in the same frame replaces the first, and an
// empty name leaves nothing to load.
void Scene::Load(std::string name) {
    scene.pending = std::move(name);
}

const std::string& Scene::CurrentName() {
    return scene.current;
}

int Scene::CountNodes() {
    return static_cast<int>(scene.nodes.size());
}

void Scene::Open(Vec2 screenSize) {
    scene.top.reset(new Node(""));
    scene.top->SetSizeDelta(screenSize);
}

void Scene::Close() {
    // What outlives the scenes is what they lean on, so it goes last.
    DestroyUnkept();
    while (!Top().Children().empty()) Top().Children().back()->DestroyNow();
    FreeTheDead();
    scene = {};
}

// `phase` is a single bit, and its position is the list's index: a value of 4 has two trailing
// zero bits and selects list 2, matching `1 << i` in Enlist.
void Scene::RunPhase(Component::Phase phase, void (Component::*step)()) {
    std::vector<Component*>& list = scene.phases[std::countr_zero<unsigned>(phase)];
    // Whatever joins during the phase waits for the next frame.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (!component._running) continue;
        Guarded(component._node->Name(), [&] {
            // The flag is set before the call, so OnStart gets one try. It may switch the
            // component off, hence the second look at `_running`.
            if (!std::exchange(component._started, true)) component.OnStart();
            if (component._running) (component.*step)();
        });
    }
    // Removal waits until the loop is over, so that no index shifts under it. Clearing the bit in
    // `_listed` lets Enlist add the component again later.
    std::erase_if(list, [phase](Component* component) {
        const bool leaves = !component->_running || !(component->_phases & phase);
        if (leaves) component->_listed &= ~phase;
        return leaves;
    });
}

void Scene::RebuildLayout() {
    constexpr int MostPasses = 16;  // Sizes that depend on each other in a ring would never settle.
    for (int pass = 0; pass < MostPasses && !scene.layoutQueue.empty(); ++pass) {
        // The queue is emptied first, so requests made during an update go to the next pass. What
        // is left after the last pass stays queued for the next call.
        for (const Ref<Component>& component : std::exchange(scene.layoutQueue, {})) {
            if (!component) continue;
            component->_layoutRequested = false;
            Guarded("layout", [&] { component->UpdateLayout(); });
        }
    }
}

void Scene::EndFrame() {
    while (!scene.destroyQueue.empty()) {
        for (const Ref<Node>& node : std::exchange(scene.destroyQueue, {})) {
            if (node) node->DestroyNow();
        }
    }
    // The old nodes go before the new ones are made. Both names are settled before the copy is
    // made, so its components see the new current name, and a Load they call stays pending until
    // the next frame ends.
    if (!scene.pending.empty()) {
        DestroyUnkept();
        scene.current = std::exchange(scene.pending, {});
        Prefab("Scenes/" + scene.current).Instantiate();
    }
    FreeTheDead();
}

void Scene::FreeTheDead() {
    while (!scene.bereaved.empty()) {
        for (auto& list : scene.phases) std::erase_if(list, [](Component* c) { return c->_dying; });

        // Destructors run last, when the lists are whole again: they may destroy more.
        std::vector<std::unique_ptr<Object>> dead;
        const auto bury = [&dead](auto& owners) {
            for (auto& owner : owners) {
                if (!owner->IsAlive()) dead.push_back(std::move(owner));
            }
            std::erase(owners, nullptr);
        };
        // Components join `dead` before nodes do, and the loop below frees in that order, so these
        // components are destroyed while their node still exists.
        for (Node* node : std::exchange(scene.bereaved, {})) {
            std::erase_if(node->_drawing, [](const Component* component) { return !component->IsAlive(); });
            bury(node->_components);
        }
        bury(scene.nodes);
        for (auto& object : dead) object.reset();
    }
}

Node& Scene::Adopt(std::unique_ptr<Node> node) {
    return *scene.nodes.emplace_back(std::move(node));
}

// Adds the component just to the lists it wants and is not yet in: with `_phases` 0b101 and
// `_listed` 0b001, only list 2 gets it. Calling this again is harmless.
void Scene::Enlist(Component& component) {
    for (size_t i = 0; i < scene.phases.size(); ++i) {
        if (component._phases & ~component._listed & 1 << i) scene.phases[i].push_back(&component);
    }
    component._listed |= component._phases;
}

void Scene::QueueLayout(Component& component) {
    scene.layoutQueue.emplace_back(component);
}

void Scene::QueueDestroy(Node& node) {
    scene.destroyQueue.emplace_back(node);
}

void Scene::NoteDeath(Node& node) {
    scene.bereaved.push_back(&node);
}

void Scene::DestroyUnkept() {
    // Walks a copy, because destroying a node may change the list of children. Only the top nodes'
    // own flags are looked at.
    for (Node* node : std::vector(Top().Children())) {
        if (!node->_persistent) node->DestroyNow();
    }
}

}  // namespace engine
