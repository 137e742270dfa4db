#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// The game's window with its OpenGL ES 3 context. It hands pointer, keys and focus to the engine.
class Window {
public:
    /// Without a size it is a portrait window that fits the desktop.
    explicit Window(std::optional<engine::Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Why there is no window, in words for the player; empty when it is open.
    const std::string& Problem() const { return _problem; }

    /// In real pixels.
    engine::Vec2 DrawableSize() const;
    bool IsVisible() const;

    /// False once the player has closed the window.
    bool PumpEvents();
    void Present();

private:
    std::string Open(std::optional<engine::Vec2> size);
    void Handle(const SDL_Event& event);
    engine::Vec2 ToWorld(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _problem;
    bool _isClosed = false;
};

}  // namespace platform
