/*
 * Decodes a text once into characters with their glyphs and tag colours, then cuts them greedily
 * into lines. The constructor does the decoding, so `Wrap` can run again for another width and
 * replaces nothing but the lines and the cut-word flag. `Balance` and `Size` work on the lines of
 * the last `Wrap`.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/resources/Values.h"

namespace engine {

namespace {

/// Lets a text fit a box that was sized to that very text.
constexpr float Slack = 1e-3f;

/// Applies the colour tag that `text` begins with and returns its length; 0 when there is none.
size_t ReadTag(std::u32string_view text, std::vector<Color>& colors) {
    constexpr std::u32string_view Open = U"<color=", Close = U"</color>";
    // Closing a tag brings back the colour around it. With none open, the tag stays in the text as
    // plain characters.
    if (text.starts_with(Close) && !colors.empty()) {
        colors.pop_back();
        return Close.size();
    }
    if (!text.starts_with(Open)) return 0;
    const size_t end = text.find(U'>');
    Color color;
    // For the colour #FF0000 the bracket is found at 14, so 7 characters are parsed and 15
    // skipped. A value that does not parse leaves the tag visible.
    if (end == text.npos || !ParseValue(Encode(text.substr(Open.size(), end - Open.size())), color)) return 0;
    colors.push_back(color);
    return end + 1;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, float tracking) : _tracking(tracking) {
    const std::u32string decoded = Decode(text);
    std::vector<Color> colors;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        const size_t tagLength = ReadTag(rest, colors);
        if (const char32_t code = rest.front(); tagLength == 0 && code != U'\r') {
            // A new line keeps its code for `FindBreak` but borrows the blank's glyph.
            _characters.push_back({code, &Font::Main().GlyphOf(code == U'\n' ? U' ' : code),
                                   colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
        rest.remove_prefix(std::max<size_t>(tagLength, 1));
    }
}

void TextLayout::Wrap(float width) {
    _lines.clear();
    _cutAWord = false;
    const auto is = [this](size_t index, char32_t code) {
        return index < _characters.size() && _characters[index].code == code;
    };
    for (size_t begin = 0; begin < _characters.size();) {
        size_t next = FindBreak(begin, width), end = next;
        while (end > begin && is(end - 1, U' ')) --end;
        // `Advance` adds tracking after the last character too, so one is taken off: three glyphs
        // of 0.5 with tracking 0.1 measure 1.7.
        float length = end > begin ? -_tracking : 0;
        for (size_t i = begin; i < end; ++i) length += Advance(i);
        _lines.push_back({begin, end, length});
        // Steps over the new line itself; one that ends the text opens no further line.
        begin = next + is(next, U'\n');
    }
}

void TextLayout::Balance() {
    constexpr float Narrowing = 0.1f;
    const size_t count = _lines.size();
    if (count < 2 || _cutAWord) return;
    float width = 0;
    // Four words of 2 with blanks of 0.5, wrapped at 7.5, give lines of 7 and 2. Trying 6.9 gives
    // 4.5 and 4.5; trying 4.4 needs four lines, so the loop ends and 4.5 is restored.
    do {
        width = Size(1).x;
        Wrap(width - Narrowing);
    } while (_lines.size() == count && !_cutAWord && Size(1).x < width);
    Wrap(width);
}

size_t TextLayout::FindBreak(size_t begin, float width) {
    size_t wordStart = begin;
    float length = -_tracking;
    for (size_t i = begin; i < _characters.size(); ++i) {
        const char32_t code = _characters[i].code;
        if (code == U'\n') return i;
        length += Advance(i);
        // Blanks may hang over the edge, since `Wrap` trims them. A line takes at least one
        // character, however narrow the width, or `Wrap` would not advance.
        if (code != U' ' && length > width + Slack && i > begin) {
            if (wordStart > begin) return wordStart;
            _cutAWord = true;
            return i;
        }
        // A hyphen that begins a word is a minus sign.
        if (code == U' ' || (code == U'-' && i > wordStart)) wordStart = i + 1;
    }
    return _characters.size();
}

Vec2 TextLayout::Size(float lineSpacing) const {
    if (_lines.empty()) return {};
    return {std::ranges::max(_lines, {}, &Line::width).width,
            Font::Main().LineHeight() * (1 + lineSpacing * float(_lines.size() - 1))};
}

}  // namespace engine
