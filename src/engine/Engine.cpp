#include "engine/Engine.h"

#include "engine/animation/TweenState.h"
#include "engine/controls/Input.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
bool focused = true;
}

Engine::Engine(Vec2 screenSize, std::uint64_t seed) {
    Screen::_size = screenSize;
    Random::Shared() = Random(seed);
    Time::Scale = 1;
    Time::_delta = Time::_unscaledDelta = 0;
    Time::_now = 0;
    Time::_frameCount = 0;
    focused = true;
    Input::Reset();
    Scene::Open(screenSize);
}

Engine::~Engine() {
    Scene::Close();
    TweenState::DropAll();
}

void Engine::Frame(float seconds, const Callback& draw) {
    Time::_unscaledDelta = seconds;
    Time::_delta = seconds * Time::Scale;
    Time::_now += Time::_delta;
    ++Time::_frameCount;

    Input::Dispatch();
    Scene::Step();
    TweenState::AdvanceAll();
    Scene::Animate();
    Scene::LateStep();
    Scene::RebuildLayout();
    draw();
    Scene::EndFrame();
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) == hasFocus) return;
    for (Component* component : Scene::Top().ComponentsInChildren(false)) {
        if (component->IsRunning()) Guarded("a focus change", [&] { component->OnApplicationFocus(hasFocus); });
    }
}

bool Engine::HasFocus() {
    return focused;
}

}  // namespace engine
