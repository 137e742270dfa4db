/*
 * Keeps a component's running state in line with its flags and its node, and calls the enable,
 * disable and destroy hooks when it changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Logger.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Remove() {
    if (std::exchange(_dying, true)) return;
    // Disables while the component is still whole, so `OnDisable` comes before `OnDestroy`.
    RefreshRunning();
    if (_created) Guarded(_node->Name(), [this] { OnDestroy(); });
    MarkDead();
    Scene::NoteDeath(*_node);
}

void Component::RequestLayout() {
    if (!std::exchange(_layoutRequested, true)) Scene::QueueLayout(*this);
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && !_dying && _node->IsActive();
    // Stored before the hooks run, so a nested refresh without a change returns here.
    if (std::exchange(_running, running) == running) return;
    if (running) Scene::Enlist(*this);
    Guarded(_node->Name(), [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
