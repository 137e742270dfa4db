#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {

/// Runs the frames. There is one at a time; destroying it destroys every node, which is how the game quits.
class Engine {
public:
    explicit Engine(Vec2 screenSize = {1080, 1920}, std::uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: input, steps, tweens, animators and particles, late steps, layout, `draw`, destruction, scene load.
    void Frame(float seconds, const Callback& draw = {});

    /// For a frame that shows nothing new, as behind a loading screen: it is not drawn, and the next one follows at
    /// once.
    static void SkipAhead();
    /// Whether the last frame asked for that.
    static bool IsSkippingAhead();

    /// Tells every active component at once, if it is a change.
    static void SetFocus(bool hasFocus);
    /// While something of the system's covers the game, it has no focus even if its window does.
    static void SetCovered(bool isCovered);
    static bool HasFocus();
    static bool WindowHasFocus();

    /// Whether the main loop goes on while the window has no focus.
    static inline bool RunInBackground = true;
    static inline int TargetFrameRate = 60;
};

}  // namespace engine
