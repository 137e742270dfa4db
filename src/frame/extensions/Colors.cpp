/*
 * Converts colours between float channels, hex text and packed 32-bit values, and builds tweens
 * that change only the alpha of materials and text effects.
 */
#include "frame/extensions/Colors.h"

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/resources/Values.h"
#include "engine/text/Text.h"

namespace frame {

namespace {

// Clamping first keeps the cast within 0 to 255. A channel of 0.5 gives 127.5, which becomes 127.
std::uint32_t Byte(float channel) {
    return static_cast<std::uint32_t>(Clamp01(channel) * 255);
}

}  // namespace

std::string ConvertColorToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

Color ConvertHexToColor(std::string_view text) {
    Color color;
    ParseValue(text, color);
    return color;
}

std::uint32_t ConvertColorToColor32(Color color) {
    // Opaque red packs to 0xFF0000FF, with alpha in the top byte and red in the bottom one.
    return Byte(color.r) | Byte(color.g) << 8 | Byte(color.b) << 16 | Byte(color.a) << 24;
}

Color ConvertColor32ToColor(std::uint32_t color) {
    // The shift binds tighter than the mask, so one byte is isolated and then scaled back to the
    // range 0 to 1.
    const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 255) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

void SetAlpha(Material& material, float alpha) {
    material.MainColor.a = Clamp01(alpha);
}

Tween LeanAlpha(const Object& owner, std::shared_ptr<Material> material, float to, float time) {
    // The lambda holds its own shared pointer, which keeps the material alive for as long as the
    // tween does.
    return TweenValue(&owner, material->MainColor.a, Clamp01(to), time,
                      [material](float alpha) { SetAlpha(*material, alpha); });
}

Tween LeanShadowAlpha(Text& text, float to, float time) {
    return TweenValue(&text, text.ShadowColor(), text.ShadowColor().WithAlpha(to), time, &Text::SetShadowColor);
}

Tween LeanOutlineAlpha(Text& text, float to, float time) {
    return TweenValue(&text, text.OutlineColor(), text.OutlineColor().WithAlpha(to), time, &Text::SetOutlineColor);
}

}  // namespace frame
