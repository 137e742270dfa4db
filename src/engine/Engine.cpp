/*
 * Runs a frame as a fixed sequence of stages and keeps the focus and skip flags that the static
 * functions share. Focus needs two things at once, a focused window and nothing covering it, and
 * components hear of it when that combined result changes. Constructing an engine resets clock,
 * random numbers, input and flags before it opens the scene.
 */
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
bool covered = false;
bool skippingAhead = false;

void ChangeFocus(bool& cause, bool value) {
    // The combined state is compared before and after, so covering a window that has already lost
    // focus tells nobody.
    const bool hadFocus = Engine::HasFocus();
    cause = value;
    const bool hasFocus = Engine::HasFocus();
    if (hasFocus == hadFocus) return;
    for (Component* component : Scene::Top().ComponentsInChildren(false)) {
        if (component->IsRunning()) Guarded("a focus change", [&] { component->OnApplicationFocus(hasFocus); });
    }
}

}  // namespace

Engine::Engine(Vec2 screenSize, std::uint64_t seed) {
    Screen::_size = screenSize;
    Random::Shared() = Random(seed);
    Time::Scale = 1;
    Time::_delta = Time::_unscaledDelta = 0;
    Time::_now = 0;
    Time::_frameCount = 0;
    focused = true;
    covered = skippingAhead = false;
    Input::Reset();
    Scene::Open(screenSize);
}

// The focus message goes out before the scene closes, because it is delivered to the scene's
// components.
Engine::~Engine() {
    SetFocus(false);  // As on a phone, the game is left before it ends.
    Scene::Close();
    TweenState::DropAll();
}

void Engine::Frame(float seconds, const Callback& draw) {
    // The unscaled delta keeps real time: at Scale 0 the game clock stands still while this one
    // still reports the frame's length.
    Time::_unscaledDelta = seconds;
    Time::_delta = seconds * Time::Scale;
    Time::_now += Time::_delta;
    ++Time::_frameCount;
    // Cleared before the stages run, so a request made during them counts for this frame and can
    // still be read after it.
    skippingAhead = false;

    Input::Dispatch();
    Scene::Step();
    TweenState::AdvanceAll();
    Scene::Animate();
    Scene::LateStep();
    // Layout comes after everything that moves nodes and before drawing, so the picture shows this
    // frame's positions.
    Scene::RebuildLayout();
    if (!skippingAhead) draw();
    Scene::EndFrame();
}

void Engine::SkipAhead() {
    skippingAhead = true;
}

bool Engine::IsSkippingAhead() {
    return skippingAhead;
}

void Engine::SetFocus(bool hasFocus) {
    ChangeFocus(focused, hasFocus);
}

void Engine::SetCovered(bool isCovered) {
    ChangeFocus(covered, isCovered);
}

bool Engine::HasFocus() {
    return focused && !covered;
}

bool Engine::WindowHasFocus() {
    return focused;
}

}  // namespace engine
