/*
 * Gives a test a running engine, templates written as text, and simulated time and touch. Logged
 * errors are collected as they come and checked when the fixture is destroyed, so a test that
 * expects some must remove them with `TakeErrors`.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/controls/Input.h"
#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "platform/Platform.h"
#include "support/AssetOverlay.h"

namespace engine {

/// An empty scene, and a place for assets that a test writes itself. Errors that it does not take fail it.
class EngineFixture : public testing::Test, public Object {
protected:
    EngineFixture() {
        Logger::OnLine.Subscribe(this, [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) _errors.emplace_back(line);
        });
    }
    ~EngineFixture() override {
        EXPECT_THAT(_errors, testing::IsEmpty());
        Resources::Missing.clear();
    }

    void Write(const std::string& name, std::string_view xml) { _assets.Write(name + ".xml", xml); }
    // A counter gives each template its own name, so several can be made in one test.
    Node& Make(std::string_view xml) {
        const std::string name = "Made" + std::to_string(++_made);
        Write(name, xml);
        return *Prefab(name).Instantiate();
    }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    void Step(int frames = 1) {
        while (frames-- > 0) _engine.Frame(1.f / 60);
    }
    void Tap(Vec2 point) { Swipe(point, point, 1); }
    // Each move is pushed after a frame, so the last one is handled together with the release in
    // the final frame. A swipe therefore takes `frames` + 1 frames, and a tap two. With `frames`
    // at 0 the pointer would never reach `to`.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        Input::PushDown(from);
        for (int i = 1; i <= frames; ++i) {
            Step();
            Input::PushMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        Input::PushUp();
        Step();
    }

private:
    // Members are destroyed in reverse order, so the engine goes before the platform and the
    // assets.
    support::AssetOverlay _assets;
    std::vector<std::string> _errors;
    platform::Platform _platform;
    Engine _engine;
    int _made = 0;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

}  // namespace engine
