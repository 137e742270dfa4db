#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// Breaks a text into lines and measures it. Lengths are in ems, so one layout answers for any font size.
class TextLayout {
public:
    struct Character {
        char32_t code;
        const Glyph* glyph;
        /// Set inside <color=#RRGGBB>...</color>.
        std::optional<Color> color;
    };
    struct Line {
        /// Characters, without the blanks at which it was broken.
        size_t begin, end;
        float width;
    };

    /// `tracking` is added between characters.
    TextLayout(std::string_view text, float tracking);

    /// Breaks at new lines, and at blanks and hyphens where a line would be longer than `width`.
    void Wrap(float width);
    /// Evens out the wrapped lines without adding one, so that no word is left alone on the last.
    void Balance();

    /// The text without its tags.
    const std::vector<Character>& Characters() const { return _characters; }
    const std::vector<Line>& Lines() const { return _lines; }
    float Advance(size_t index) const { return _characters[index].glyph->advance + _tracking; }
    /// `lineSpacing` multiplies the font's own distance between lines.
    Vec2 Size(float lineSpacing) const;
    /// Whether a word was too long for a line and had to be cut.
    bool CutAWord() const { return _cutAWord; }

private:
    size_t FindBreak(size_t begin, float width);

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    float _tracking;
    bool _cutAWord = false;
};

}  // namespace engine
