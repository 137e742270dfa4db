#pragma once

#include <string_view>

#include "engine/resources/Values.h"

namespace engine {

class Fields;

/// How a text looks. Assets give outline and shadow in pixels; they are kept in ems, so that they follow the font size.
struct TextStyle {
    /// From Data/TextStyles.json; null when there is no such style.
    static const TextStyle* Find(std::string_view name);

    /// Everything but the colour, which a text has as a graphic.
    void Describe(Fields& fields);

    Color color;
    float fontSize = 40;
    /// The least that best fit shrinks to; 0 means half the font size.
    float minFontSize = 0;
    float lineSpacing = 1;
    Alignment align;
    bool wrap = true, bestFit = false, bold = false;
    float outline = 0;
    Vec2 shadow;
    Color outlineColor = Color::Hex(0x5a3210), shadowColor = Color::Hex(0x000000, 0.35f);
};

}  // namespace engine
