#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

/// One character of the font. Lengths are in ems, from the pen on the baseline, y up.
struct Glyph final : Picture {
    Bitmap Pixels(int level) const override;

    unsigned index = 0;
    float advance = 0;
    /// Around the ink.
    Rect bounds;
    /// What its distance field covers: the ink and `Font::Reach` all round.
    Rect field;

    bool HasInk() const { return bounds.max.x > bounds.min.x; }
};

/// The game's one typeface. Glyphs are drawn from distance fields, so one small picture of each serves every size,
/// weight and outline.
class Font {
public:
    /// How far from its edge a glyph's field reaches, in ems: no outline can be thicker.
    static constexpr float Reach = 0.25f;

    static Font& Main();
    ~Font();

    /// The reference stays valid. A character that the font lacks gives its placeholder box.
    const Glyph& GlyphOf(char32_t character);
    /// Every channel is one half on the edge, rising to one at `Reach` inside and falling to zero outside.
    Bitmap DistanceField(const Glyph& glyph);

    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }

private:
    struct Face;

    Font();

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _ascent = 0.8f, _lineHeight = 1;
};

}  // namespace engine
