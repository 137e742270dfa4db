/*
 * Opens an SDL window with an OpenGL ES context and passes its events on to the engine. The
 * constructor keeps the result of Open as the problem text, so the other methods are meant for a
 * window whose Problem is empty. Each frame PumpEvents drains the event queue through Handle, and
 * Present shows what was drawn.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/controls/Input.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace platform {

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

/// The desktop's video drivers that have a display to talk to. Left alone, SDL would fall back on an invisible window.
std::string UsableVideoDrivers() {
    const auto valueOf = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const auto isSet = [&](const char* name) { return !valueOf(name).empty(); };
    // A driver chosen by the user wins. Otherwise X11 is tried before Wayland when both are there,
    // and an empty answer makes Open give up.
    if (isSet("SDL_VIDEODRIVER")) return valueOf("SDL_VIDEODRIVER");
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    return isSet("WAYLAND_DISPLAY") ? "wayland" : "";
}

// Scales 1080 x 1920 down to the usable desktop, never up. On 1920 x 1080 the height decides: 1080
// * 0.92 / 1920 is 0.5175, times 120 is 62.1, so 62 steps give 558 x 992. SDL's video must be
// running for the query; if it fails, 1280 x 720 is assumed.
Vec2 SizeThatFitsTheDesktop() {
    constexpr Vec2 FullSize{1080, 1920};
    constexpr float ShareOfDesktop = 0.92f;  // Leaves room for the title bar.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 fit = Vec2(desktop.w, desktop.h) * ShareOfDesktop / FullSize;
    // Whole steps of 9 x 16 keep the virtual screen at exactly its full size.
    return Vec2(9, 16) * std::floor(120 * std::min({fit.x, fit.y, 1.f}));
}

/// Pictures pass through buffers of megabytes. Getting each anew from the system takes longer than filling it.
void KeepFreedMemoryAtHand() {
#ifdef __GLIBC__
    // Blocks below 32 MiB now come from the heap instead of their own mapping, and up to 128 MiB
    // of free memory at its top is kept.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

void SetIcon(SDL_Window* window) {
    const auto file = engine::Resources::Locate("orvanta.png");
    if (SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

Key KeyOf(const SDL_Keysym& key) {
    // By position, as many layouts have no backquote of their own.
    if (key.scancode == SDL_SCANCODE_GRAVE) return Key::Backquote;
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return Key::None;
    }
}

}  // namespace

Window::Window(std::optional<Vec2> size) {
    KeepFreedMemoryAtHand();
    _problem = Open(size);
}

Window::~Window() {
    // The context goes before its window. Either may be null, as Open can stop halfway.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

std::string Window::Open(std::optional<Vec2> size) {
    const std::string drivers = UsableVideoDrivers();
    if (drivers.empty()) return "there is no display to open the window on";
    // The override priority beats the environment variable, which UsableVideoDrivers has already
    // taken into account.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_APP_NAME, "Orvanta");
    // Ctrl+C then ends the process as usual instead of arriving as SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fmt::format("cannot open the display: {}", SDL_GetError());

    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const glm::ivec2 pixels = size.value_or(SizeThatFitsTheDesktop());
    _window = SDL_CreateWindow("Orvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // The context also stays null when the window could not be made, so one check covers both
    // failures.
    if (!_context) return fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window, 90, 90);
    SetIcon(_window);
    return {};
}

Vec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

bool Window::PumpEvents() {
    // The whole queue is handled even after a quit event, and `_isClosed` is never set back.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return !_isClosed;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_MOUSEMOTION: Input::PushMove(ToWorld(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PushDown(ToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PushUp();
            break;
        case SDL_KEYDOWN:
            // Of the repeats of a held key only Backspace passes, so holding it goes on deleting
            // while a held Enter or Escape counts once.
            if (const Key key = KeyOf(event.key.keysym); event.key.repeat ? key == Key::Backspace : key != Key::None) {
                Input::PushKey(key);
            }
            break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Engine::SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Engine::SetFocus(false);
            break;
        default: break;
    }
}

Vec2 Window::ToWorld(int x, int y) const {
    glm::ivec2 size;
    // Mouse events come in window units, not pixels, so DrawableSize would put the pointer in the
    // wrong place on a high-DPI screen.
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return engine::Renderer::WindowToWorld(Vec2(x, y), size);
}

}  // namespace platform
