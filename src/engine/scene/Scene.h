#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// The tree of everything there is. It owns the nodes.
class Scene {
public:
    /// The nameless node above the top nodes; its rectangle is the screen.
    static Node& Top();
    /// At the end of the frame, replaces the top nodes that are not kept by the template "Scenes/" + `name`.
    static void Load(std::string name);
    static const std::string& CurrentName();
    /// Brings every layout group and fitted text up to date now instead of before the next drawing.
    static void RebuildLayout();
    static int CountNodes();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static void Open(Vec2 screenSize);
    static void Close();
    static void Step() { RunPhase(Component::Steps, &Component::Update); }
    static void Animate() { RunPhase(Component::Animates, &Component::Animate); }
    static void LateStep() { RunPhase(Component::LateSteps, &Component::LateUpdate); }
    static void RunPhase(Component::Phase phase, void (Component::*step)());
    static void EndFrame();
    static void FreeTheDead();
    static void DestroyUnkept();

    static Node& Adopt(std::unique_ptr<Node> node);
    static void Enlist(Component& component);
    static void QueueLayout(Component& component);
    static void QueueDestroy(Node& node);
    static void NoteDeath(Node& node);
};

}  // namespace engine
