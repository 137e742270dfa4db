#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Bitmap;
struct SpriteData;

/// A picture by its name, such as "Icons/coin". Cheap to copy; its pixels load when it is first drawn.
class Sprite {
public:
    Sprite() = default;

    /// Empty, and noted as missing, when there is no such picture.
    static Sprite Load(std::string_view name);
    /// Its memory is kept for as long as the program runs.
    static Sprite FromPixels(Bitmap pixels);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    Vec2 Size() const;
    /// (0, 0) is bottom left, (1, 1) top right.
    Vec2 Pivot() const;
    /// That of an empty sprite is plain white.
    const SpriteData& Data() const;

private:
    const SpriteData* _data = nullptr;
};

/// An empty text is no sprite; an unknown name fails.
bool ParseValue(std::string_view text, Sprite& value);

}  // namespace engine
