#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/Tween.h"
#include "frame/Vocabulary.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

// Graphics and canvas groups have `SetAlpha`, `TweenAlpha` and `TweenColor` in the engine.
namespace frame {

/// "#RRGGBBAA"; channels are cut off, not rounded.
std::string ConvertColorToHex(Color color);
/// White for a text that is no colour.
Color ConvertHexToColor(std::string_view text);
/// Red is the lowest byte.
std::uint32_t ConvertColorToColor32(Color color);
Color ConvertColor32ToColor(std::uint32_t color);

void SetAlpha(Material& material, float alpha);
Tween LeanAlpha(const Object& owner, std::shared_ptr<Material> material, float to, float time);
Tween LeanShadowAlpha(Text& text, float to, float time);
Tween LeanOutlineAlpha(Text& text, float to, float time);

}  // namespace frame
